# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# A private X server with a window manager, the game in it, and the pointer,
# screenshot and wait helpers that the scenarios use. Sourced, not run.
# shellcheck shell=bash

export LC_ALL=C.UTF-8
readonly WINDOW_TITLE="ミラコルテ"
readonly POLL_SECONDS=0.05

session_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly session_dir
program=""
artifact_dir=""
xvfb_pid=""
wm_pid=""
program_pid=""
main_window=""
work_dir=""
# The screen's size and, when set, the desktop's font resolution (Xft.dpi),
# from which Qt takes the screen's scale; a scenario may change both.
screen_size=1024x768
xft_dpi=""

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls a command until it succeeds; the limit only guards against a hang.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited ${seconds}s for $what"
    sleep "$POLL_SECONDS"
  done
}

stop_process() {
  local pid=$1
  [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null || true
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep "$POLL_SECONDS"
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

stop_everything() {
  stop_process "$program_pid"
  stop_process "$wm_pid"
  stop_process "$xvfb_pid"
  [[ -n $work_dir ]] && rm -rf "$work_dir"
  return 0
}

require_tools() {
  local tool
  for tool in Xvfb openbox xdotool xprop xwininfo import compare identify; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run tools/setup-debian.sh"
  done
}

display_number_written() {
  (($(wc -l <"$work_dir/display") > 0))
}

# -displayfd lets the server pick a free display, so parallel runs never clash.
start_display() {
  Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp 3>"$work_dir/display" 2>"$artifact_dir/xvfb.log" &
  xvfb_pid=$!
  wait_until 30 "Xvfb to choose a display" display_number_written
  DISPLAY=":$(head -n1 "$work_dir/display")"
  export DISPLAY
}

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# The close box belongs to the window manager: without one there is none.
start_window_manager() {
  openbox --sm-disable --config-file "$session_dir/openbox-rc.xml" >"$artifact_dir/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until 30 "openbox to manage the screen" window_manager_running
}

# Set while the window manager holds the display open: the server forgets
# its resources when its last client leaves.
set_desktop_resolution() {
  [[ -n $xft_dpi ]] || return 0
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s' "$xft_dpi")"
}

program_windows() {
  xdotool search --onlyvisible --pid "$program_pid" --name "^${WINDOW_TITLE}\$" 2>/dev/null
}

main_window_shown() {
  main_window=$(program_windows | head -n1)
  [[ -n $main_window ]]
}

start_program() {
  QT_QPA_PLATFORM=xcb LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$session_dir/lsan-suppressions.txt" \
    "$program" >"$artifact_dir/program.log" 2>&1 &
  program_pid=$!
  wait_until 60 "the game window" main_window_shown
}

# The program, a fresh artifact folder, a working folder, and what stops it
# all on leaving: stop_everything, or a session's own function that calls it.
# Usage: prepare_session PROGRAM ARTIFACT_DIR [STOP_FUNCTION]
prepare_session() {
  program=$1
  artifact_dir=$2
  require_tools
  work_dir=$(mktemp -d)
  trap "${3:-stop_everything}" EXIT
  trap 'exit 1' INT TERM HUP
  mkdir -p "$artifact_dir"
  rm -f "$artifact_dir"/*.png "$artifact_dir"/*.log
}

# Usage: start_session PROGRAM ARTIFACT_DIR
start_session() {
  prepare_session "$1" "$2"
  start_display
  start_window_manager
  set_desktop_resolution
  start_program
}

capture() {
  capture_window "$main_window" "$1"
}

capture_window() {
  import -silent -window "$1" "$2"
}

capture_screen() {
  import -silent -window root "$1"
}

pixel() {
  local file=$1 x=$2 y=$3
  identify -format "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]\n" "$file"
}

differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# True when two screenshots agree pixel for pixel inside the geometry WxH+X+Y.
same_region() {
  local geometry=$3
  [[ $(differing_pixels "$1[$geometry]" "$2[$geometry]") == 0 ]]
}

window_stable() {
  capture_window "$1" "$work_dir/settle-a.png"
  sleep "$POLL_SECONDS"
  capture_window "$1" "$work_dir/settle-b.png"
  [[ $(differing_pixels "$work_dir/settle-a.png" "$work_dir/settle-b.png") == 0 ]]
}

# A repaint may reach the server in pieces: read a window once it is still.
settle() {
  wait_until 30 "the window to finish repainting" window_stable "${1:-$main_window}"
}

move_to() {
  xdotool mousemove --window "$main_window" "$1" "$2"
}

click_at() {
  xdotool mousemove --window "$main_window" "$1" "$2" click 1
}

# Left, top and width of the client area on the screen.
client_placement() {
  xwininfo -id "$main_window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /Width/ {w = $NF} END {print x, y, w}'
}

# Left, top, width and height of the window with its frame.
frame_placement() {
  local x y width height left right top bottom
  read -r x y width height < <(xwininfo -id "$main_window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /Width/ {w = $NF} /Height/ {h = $NF}
         END {print x, y, w, h}')
  read -r left right top bottom < <(frame_extents)
  echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}

# _NET_FRAME_EXTENTS: left, right, top, bottom.
frame_extents() {
  xprop -id "$main_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# The close box is the last button of the title bar, about as wide as the bar
# is high.
click_close_box() {
  local x y width right top
  read -r x y width < <(client_placement)
  read -r _ right top _ < <(frame_extents)
  ((top > 0)) || fail "the window has no title bar"
  xdotool mousemove $((x + width + right - top / 2)) $((y - top / 2)) click 1
}

message_boxes() {
  program_windows | grep -vx "$main_window" || true
}

box_shown() {
  [[ -n $(message_boxes) ]]
}

box_focused() {
  [[ $(xdotool getwindowfocus) == "$1" ]]
}

program_gone() {
  ! kill -0 "$program_pid" 2>/dev/null
}

check_no_box_but() {
  local box=$1 other
  other=$(message_boxes | grep -vx "$box" || true)
  [[ -z $other ]] || fail "a second message box appeared"
}

program_gone_with_single_box() {
  check_no_box_but "$1"
  program_gone
}

# The exit message: one box of the game window, titled with the game's name;
# OK ends the program with status 0 and no box follows.
answer_exit_box() {
  local shot_name=$1 box status
  wait_until 30 "the exit message box" box_shown
  box=$(message_boxes)
  [[ $box != *$'\n'* ]] || fail "more than one message box at once"
  xprop -id "$box" _NET_WM_NAME | grep -q "\"${WINDOW_TITLE}\"" || fail "the box is not titled ${WINDOW_TITLE}"
  xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main_window")" || fail "the box does not belong to the game window"
  settle "$box"
  capture_screen "$artifact_dir/$shot_name-screen.png"
  capture_window "$box" "$artifact_dir/$shot_name.png"
  xdotool windowfocus "$box"
  wait_until 30 "the box to take the keyboard" box_focused "$box"
  xdotool key Return
  wait_until 30 "the program to end after OK" program_gone_with_single_box "$box"
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
  ((status == 0)) || fail "the program ended with status $status"
}
