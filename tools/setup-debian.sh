#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that one purpose needs:
#   tools/setup-debian.sh [--print] play|package|web|test
# play: build and play the desktop game (the `play` preset, without tests);
# package: the same and its Debian package (CPack reads its libraries'
# dependencies with dpkg-shlibdeps and file);
# web: build and serve the page (the `play-web` preset, without tests);
# test: everything, for the whole suite of both builds (the default).
# Quick when everything is there already: apt is only asked for what is
# missing. --print lists the purpose's packages instead, to measure them.
set -euo pipefail
print=false
if [[ ${1:-} == --print ]]; then
  print=true
  shift
fi
purpose=${1:-test}

# The window gothic is cut from IPAPGothic by fontTools, on both builds.
# fontTools asks for SciPy or munkres: naming munkres keeps SciPy and its
# numerical libraries (120 MB) off the machine.
font=(fonts-ipafont-gothic fonttools python3-munkres)
play=(g++ cmake make pkg-config qt6-base-dev libgl-dev libxcb1-dev "${font[@]}")
# Emscripten brings node, which runs the build's own tools and warns at every
# start without the system's certificates; python3 writes the page and
# serves it.
web=(cmake make python3 emscripten ca-certificates "${font[@]}")

case $purpose in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" dpkg-dev file) ;;
  web) packages=("${web[@]}") ;;
  test)
    packages=(
      "${play[@]}" "${web[@]}" clang-format
      googletest libgtest-dev
      fonts-noto-cjk
      xvfb xdotool x11-utils openbox imagemagick python3-xlib
      dbus at-spi2-core python3-pyatspi
      weston qt6-wayland librsvg2-bin
      orca speech-dispatcher speech-dispatcher-espeak-ng libao4
      desktop-file-utils
      dpkg-dev file lintian appstream
      chromium nodejs
    )
    # Node's own builds carry npm; Debian's come without it.
    if ! command -v npm >/dev/null; then
      packages+=(npm)
    fi
    ;;
  *)
    echo "usage: $0 [--print] play|package|web|test" >&2
    exit 2
    ;;
esac

if $print; then
  printf '%s\n' "${packages[@]}" | sort -u | paste -sd ' '
  exit 0
fi

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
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
