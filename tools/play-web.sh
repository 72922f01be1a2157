#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the web page and serves its folder on
# 127.0.0.1 until stopped.
#   tools/play-web.sh [port]
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8640}

bash tools/setup-debian.sh web
cmake --preset play-web >/dev/null
cmake --build --preset play-web --target miracorte_pages
echo "ミラコルテ: http://127.0.0.1:${port}/   (the single file: build/play-web/miracorte.html)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/play-web/site
