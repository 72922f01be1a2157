#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Makes the Debian package of a build with CPack, unpacks it into a scratch
# root (nothing is installed on the system), checks its files and control
# fields with the tools a distribution and a software centre use, then runs
# the unpacked program to its title screen and out through the exit button.
# Usage: debian_package_test.sh BUILD_DIR VERSION FILE_LIST ARTIFACT_DIR
set -euo pipefail
export LC_ALL=C.UTF-8

readonly build_dir=$1 version=$2 file_list=$3 artifact_dir=$4
readonly app_id=io.github.miracorte.MiraCorte
tests_dir=$(cd "$(dirname "$0")/.." && pwd)
readonly tests_dir
scratch=$(mktemp -d)
readonly scratch root=$scratch/root
trap 'rm -rf "$scratch"' EXIT
deb=""

# Control field and the pattern its value must match; Depends is checked for
# what the libraries' symbols ask for (the program carries its own font).
readonly FIELDS=(
  "Package|^miracorte$"
  "Version|^${version//./\\.}$"
  "Architecture|^$(dpkg --print-architecture)$"
  "Section|^games$"
  "Maintainer|^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$"
  "Depends|libc6 \\(>= "
  "Depends|libqt6widgets6 \\(>= "
)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

build_package() {
  cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack could not make the package"; }
  deb=$(find "$scratch/out" -maxdepth 1 -name "miracorte_${version}_*.deb")
  [[ -n $deb ]] || fail "no miracorte_${version}_*.deb was made"
  dpkg-deb -x "$deb" "$root"
  echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
}

check_fields() {
  local row field pattern value
  for row in "${FIELDS[@]}"; do
    field=${row%%|*}
    pattern=${row#*|}
    value=$(dpkg-deb -f "$deb" "$field")
    [[ $value =~ $pattern ]] || fail "$field is '$value', which does not match $pattern"
  done
}

check_files() {
  diff <(grep -v '^#' "$file_list" | sed 's|^|usr/|' | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
    fail "the packaged files differ from $file_list (< listed, > packaged)"
  [[ -z $(dpkg-deb -c "$deb" | awk '$2 != "root/root"') ]] || fail "a packaged file is not owned by root"
}

# Each theme folder holds the icon of its own size.
check_icon_sizes() {
  local icon size
  for icon in "$root"/usr/share/icons/hicolor/*/apps/miracorte.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    file -b "$icon" | grep -q "PNG image data, ${size/x/ x }," || fail "the icon in $size is $(file -b "$icon")"
  done
}

# The scalable icon is the drawing of the largest drawn size: rendered at
# that size, the two differ only in the smoothing of their edges.
readonly LARGEST_ICON=256
readonly EDGE_DIFFERENCE=0.03 # root mean square over all channels, 0 to 1
check_scalable_icon() {
  local apps=$root/usr/share/icons/hicolor difference
  rsvg-convert -w "$LARGEST_ICON" -h "$LARGEST_ICON" "$apps/scalable/apps/miracorte.svg" -o "$scratch/scalable.png" ||
    fail "the scalable icon cannot be drawn"
  difference=$(compare -metric RMSE "$scratch/scalable.png" "$apps/${LARGEST_ICON}x$LARGEST_ICON/apps/miracorte.png" \
    null: 2>&1 | sed -n 's/.*(\(.*\))$/\1/p' || true)
  awk -v d="$difference" -v limit="$EDGE_DIFFERENCE" 'BEGIN { exit !(d != "" && d <= limit) }' ||
    fail "the scalable icon differs from the ${LARGEST_ICON}-pixel one by '$difference'"
}

check_metainfo() {
  local metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml url
  appstreamcli validate --no-net "$metainfo"
  appstreamcli validate-tree --no-net "$root"
  desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release entry for $version"
  while read -r url; do
    [[ -f $tests_dir/../docs/screenshots/$(basename "$url") ]] || fail "no screenshot in docs/ for $url"
  done < <(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
}

build_package
check_fields
check_files
check_icon_sizes
check_scalable_icon
check_metainfo
lintian --fail-on error,warning "$deb"
# The program tells the package's version, with no display to open.
told=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/miracorte" --version) ||
  fail "the program's --version failed"
[[ $told == "miracorte $version" ]] || fail "the program's --version says '$told', not 'miracorte $version'"
bash "$tests_dir/system/play_on_display.sh" title_and_exit "$root/usr/games/miracorte" "$artifact_dir" \
  "$root/usr/share/applications/$app_id.desktop"
echo "the package is complete and its program runs"
