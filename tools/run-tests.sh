#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test, then builds the web
# page and plays it in headless Chromium. An optional preset name picks
# another build: `sanitize` runs the desktop's suite under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

bash tools/setup-debian.sh test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"

# The page comes after the desktop: its pictures are compared with the
# desktop window's.
if [[ $preset == default ]]; then
  cmake --preset web
  cmake --build --preset web
  ctest --preset web
fi
