#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that a desktop finds the
# program, its menu entry and its icons where it looks for them.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

expected=(
  bin/miracorte
  share/applications/miracorte.desktop
  share/icons/hicolor/16x16/apps/miracorte.png
  share/icons/hicolor/32x32/apps/miracorte.png
)
for file in "${expected[@]}"; do
  [[ -f "$prefix/$file" ]] || { echo "not installed: $file"; exit 1; }
done
[[ -x "$prefix/bin/miracorte" ]] || { echo "the program is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/miracorte.desktop"
grep -qx 'Icon=miracorte' "$prefix/share/applications/miracorte.desktop"
echo "installed and valid"
