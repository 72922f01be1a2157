#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Builds the web page and serves its folder on 127.0.0.1 until stopped.
#   tools/play-web.sh [port]
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8640}

cmake --preset web >/dev/null
cmake --build --preset web --target miracorte_pages
echo "ミラコルテ: http://127.0.0.1:${port}/   (the single file: build/web/miracorte.html)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
