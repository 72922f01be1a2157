#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Another X client destroys one of the game's windows: the game window, or
# the exit message box. The game must not live on without its window, nor
# stay blocked by a box that is gone.
# Usage: destroyed_from_outside.sh main_window|message_box PROGRAM ARTIFACT_DIR
set -euo pipefail

readonly scenario=$1
# shellcheck source=display_session.sh
source "$(dirname "$0")/display_session.sh"

readonly EXIT_POINT=(315 430)

destroy() {
  /usr/bin/python3 "$session_dir/destroy_window.py" "$1"
}

# Waits for the program's end and keeps its status in ended_status.
ended_status=""
wait_for_end() {
  ended_status=0
  wait_until 30 "the program to end" program_gone
  wait "$program_pid" || ended_status=$?
  program_pid=""
}

main_window() {
  destroy "$main_window"
  wait_for_end
  ((ended_status == 1)) || fail "the program ended with status $ended_status after losing its window"
  grep -q "destroyed the game window" "$artifact_dir/program.log" || fail "the program did not say why it ended"
}

# The exit button's box gone counts as answered: the program ends as after OK.
message_box() {
  local box
  move_to "${EXIT_POINT[@]}"
  click_at "${EXIT_POINT[@]}"
  wait_until 30 "the exit message box" box_shown
  box=$(message_boxes)
  destroy "$box"
  wait_for_end
  ((ended_status == 0)) || fail "the program ended with status $ended_status after its box was destroyed"
}

case $scenario in
  main_window | message_box) ;;
  *) fail "unknown scenario $scenario" ;;
esac
command -v /usr/bin/python3 >/dev/null && /usr/bin/python3 -c "import Xlib" ||
  fail "python3-xlib is missing: run tools/setup-debian.sh"
start_session "$2" "$3"
"$scenario"
echo "$scenario: passed"
