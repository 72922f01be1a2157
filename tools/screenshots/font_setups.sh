#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Screenshots of the window's texts under each font set-up of the window
# tests, into docs/screenshots/fonts/<set-up>/:
#   bash tools/screenshots/font_setups.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/default}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

for config in tests/ui/font-setups/*.conf; do
  setup=$(basename "$config" .conf)
  FONTCONFIG_FILE=$PWD/$config "$build/tools/screenshots/window_screenshots" "$shots" >/dev/null
  mkdir -p "docs/screenshots/fonts/$setup"
  cp "$shots/game.png" "$shots/longest-line.png" "docs/screenshots/fonts/$setup/"
done
