#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# The real game under its own X server and session bus, read and played
# through the AT-SPI accessibility bus as a screen reader would.
# Usage: screen_reader.sh SCENARIO PROGRAM ARTIFACT_DIR
# SCENARIO: play (read the window, start a game, hear its lines) or exit_box
# (press every button through the bus while the exit message is open).
set -euo pipefail

# A private session bus, so the accessibility bus is this test's own.
if [[ -z ${MIRACORTE_OWN_BUS:-} ]]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus is missing: run tools/setup-debian.sh" >&2; exit 1; }
  MIRACORTE_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

readonly scenario=$1
shift
# shellcheck source=display_session.sh
source "$(dirname "$0")/display_session.sh"

# The exit button's normal look, in client coordinates.
readonly EXIT_POINT=(315 430)

/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is missing: run tools/setup-debian.sh"
# Qt joins the accessibility bus only when asked, or always with this set.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_session "$1" "$2"
read_by_screen_reader() {
  /usr/bin/python3 "$session_dir/read_by_screen_reader.py" "$(basename "$program")" "$1"
}

case $scenario in
  play)
    read_by_screen_reader play
    ;;
  exit_box)
    # The modal box holds back the pointer and the keys; assistive
    # technology must find the window as closed to it.
    move_to "${EXIT_POINT[@]}"
    click_at "${EXIT_POINT[@]}"
    wait_until 30 "the exit message box" box_shown
    read_by_screen_reader press_all
    program_gone && fail "the program ended while its exit message was open"
    answer_exit_box exit-box
    ;;
  *) fail "no scenario $scenario" ;;
esac
echo "screen_reader $scenario: passed"
