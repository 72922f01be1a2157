#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that building, playing and testing need.
# Quick when everything is there already: apt is only asked for what is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang-format
  googletest libgtest-dev
  qt6-base-dev libgl-dev libxcb1-dev
  fonts-ipafont-gothic fonts-noto-cjk fonttools
  xvfb xdotool x11-utils openbox imagemagick python3-xlib
  dbus at-spi2-core python3-pyatspi
  weston qt6-wayland librsvg2-bin
  orca speech-dispatcher speech-dispatcher-espeak-ng libao4
  desktop-file-utils
  dpkg-dev file lintian appstream
  emscripten chromium nodejs
)
# Node's own builds carry npm; Debian's come without it.
if ! command -v npm >/dev/null; then
  packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo_if_needed=()
if ((EUID != 0)); then
  sudo_if_needed=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_if_needed[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_if_needed[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
