#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that it lays out exactly
# the listed files, with a program that runs and a menu entry a desktop takes.
# Usage: installed_files_test.sh BUILD_DIR FILE_LIST
set -euo pipefail
build_dir=$1
file_list=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

diff <(grep -v '^#' "$file_list" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
  { echo "the installed files differ from $file_list (< listed, > installed)"; exit 1; }
[[ -x "$prefix/games/miracorte" ]] || { echo "the program is not executable"; exit 1; }
desktop-file-validate "$prefix"/share/applications/*.desktop
grep -qx 'Icon=miracorte' "$prefix"/share/applications/*.desktop
echo "installed and valid"
