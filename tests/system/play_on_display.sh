#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Plays the real game under its own X server with the pointer, reading the
# game's state from the screen, and keeps screenshots of the key moments.
# Usage: play_on_display.sh SCENARIO PROGRAM ARTIFACT_DIR [DESKTOP_FILE]
# SCENARIO: play_and_exit, close_mid_game, title_and_exit, centred_on_screen
# or small_dense_screen.
set -euo pipefail

readonly scenario=$1
# shellcheck source=display_session.sh
source "$(dirname "$0")/display_session.sh"

# Client-area points and regions. The hand button points lie outside every
# title image, so a click that comes after the game has ended starts nothing.
readonly BARE_POINT=(40 240)
readonly START_POINT=(320 300)
readonly EXIT_POINT=(315 430)
readonly MESSAGE_POINT=(536 384)
readonly HAND_POINTS=("401 350" "515 300" "577 318")
readonly PANEL_PROBE=(400 200)
readonly ROCK_PROBE=(372 318)
readonly WHOLE_WINDOW=640x479+0+0
readonly START_BUTTON=357x92+142+248
readonly EXIT_BUTTON=186x96+224+376
readonly DIALOGUE_LINE=287x70+346+402
readonly STAGE=344x479+0+0
# The program's menu entry, by which a desktop shell finds the window's icon.
desktop_file=${4:-$(find "$(dirname "$0")/../../packaging" -name '*.desktop')}
readonly desktop_file
# No game takes this many clicks unless a click goes astray.
readonly MAX_ACTIONS_PER_GAME=600

throws=0
messages=0

panel_shown() {
  [[ $(pixel "$1" "${PANEL_PROBE[@]}") == "0 128 0" ]]
}

# The hand buttons draw their pictures in grey while disabled.
hands_enabled() {
  local red blue
  read -r red _ blue < <(pixel "$1" "${ROCK_PROBE[@]}")
  ((red - blue > 60))
}

current_shot() {
  capture "$work_dir/now.png"
  echo "$work_dir/now.png"
}

hands_locked_now() {
  ! hands_enabled "$(current_shot)"
}

line_changed_now() {
  local now
  now=$(current_shot)
  ! panel_shown "$now" || ! same_region "$1" "$now" "$DIALOGUE_LINE"
}

region_changed_now() {
  ! same_region "$1" "$(current_shot)" "$2"
}

window_is_now() {
  same_region "$1" "$(current_shot)" "$WHOLE_WINDOW"
}

panel_shown_now() {
  panel_shown "$(current_shot)"
}

throw_hand() {
  local point
  read -r -a point <<<"${HAND_POINTS[throws % 3]}"
  click_at "${point[@]}"
  wait_until 30 "the hand buttons to lock after a throw" hands_locked_now
  throws=$((throws + 1))
}

send_message() {
  click_at "${MESSAGE_POINT[@]}"
  wait_until 30 "the message button to move the dialogue on" line_changed_now "$1"
  messages=$((messages + 1))
}

# One step of play as the screen allows it: a throw while the hand buttons
# are enabled, otherwise the next line. Fails once the game is over.
advance() {
  local before=$1
  settle
  capture "$before"
  panel_shown "$before" || return 1
  if hands_enabled "$before"; then
    throw_hand
  else
    send_message "$before"
  fi
}

play_to_title() {
  local name=$1 actions
  throws=0
  messages=0
  for ((actions = 0; actions < MAX_ACTIONS_PER_GAME; actions++)); do
    advance "$work_dir/before.png" || break
    # The screen before a click shows the line that the click answered.
    cp "$work_dir/before.png" "$work_dir/last-line.png"
    if ((throws == 1)) && [[ ! -e $artifact_dir/$name-first-throw.png ]]; then
      settle
      capture "$artifact_dir/$name-first-throw.png"
    fi
  done
  ((actions < MAX_ACTIONS_PER_GAME)) || fail "$name did not end within $MAX_ACTIONS_PER_GAME clicks"
  ((throws >= 5)) || fail "$name ended after only $throws throws"
  cp "$work_dir/last-line.png" "$artifact_dir/$name-last-line.png"
  echo "$name: $throws throws, $messages lines, back to the title"
}

capture_rest_title() {
  move_to "${BARE_POINT[@]}"
  settle
  capture "$artifact_dir/title.png"
  panel_shown "$artifact_dir/title.png" && fail "the game panel shows at start-up"
  return 0
}

check_fixed_size() {
  local hints
  hints=$(xprop -id "$main_window" WM_NORMAL_HINTS)
  grep -q "minimum size: 640 by 479" <<<"$hints" || fail "the window's minimum size is not 640 x 479"
  grep -q "maximum size: 640 by 479" <<<"$hints" || fail "the window's maximum size is not 640 x 479"
}

# A shell matches the class of WM_CLASS (its second string) with the
# StartupWMClass of the menu entry.
check_window_class() {
  local class wanted
  class=$(xprop -id "$main_window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
  wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
  [[ -n $wanted && $class == "$wanted" ]] ||
    fail "the window's class is '$class', the menu entry's StartupWMClass '$wanted'"
}

light_start_button() {
  move_to "${BARE_POINT[@]}"
  move_to "${START_POINT[@]}"
  wait_until 30 "the start button to light" region_changed_now "$artifact_dir/title.png" "$START_BUTTON"
  settle
}

start_game() {
  local name=$1
  light_start_button
  capture "$artifact_dir/$name-start-lit.png"
  same_region "$artifact_dir/title.png" "$artifact_dir/$name-start-lit.png" "$EXIT_BUTTON" ||
    fail "the exit button changed while the start button lit"
  click_at "${START_POINT[@]}"
  wait_until 30 "the game panel" panel_shown_now
  settle
  capture "$artifact_dir/$name-start.png"
}

return_to_rest_title() {
  local name=$1
  move_to "${BARE_POINT[@]}"
  wait_until 30 "the title buttons back at rest" window_is_now "$artifact_dir/title.png"
  capture "$artifact_dir/$name-title-again.png"
}

# A new game shows stage picture 1 only and, until the first line, the last
# line of the game before.
check_second_game_start() {
  same_region "$artifact_dir/game1-start.png" "$artifact_dir/game2-start.png" "$STAGE" ||
    fail "the second game does not open on the first stage picture"
  same_region "$artifact_dir/game1-last-line.png" "$artifact_dir/game2-start.png" "$DIALOGUE_LINE" ||
    fail "the second game does not open on the last line of the first"
}

exit_through_exit_button() {
  move_to "${EXIT_POINT[@]}"
  wait_until 30 "the exit button to light" region_changed_now "$artifact_dir/title.png" "$EXIT_BUTTON"
  settle
  capture "$artifact_dir/exit-lit.png"
  same_region "$artifact_dir/title.png" "$artifact_dir/exit-lit.png" "$START_BUTTON" ||
    fail "the start button changed while the exit button lit"
  click_at "${EXIT_POINT[@]}"
  answer_exit_box exit-box
}

play_and_exit() {
  check_fixed_size
  check_window_class
  capture_rest_title
  start_game game1
  play_to_title game1
  return_to_rest_title game1
  start_game game2
  check_second_game_start
  play_to_title game2
  return_to_rest_title game2
  exit_through_exit_button
}

# Into the first throw and its outcome line, then the close box.
close_mid_game() {
  local actions
  capture_rest_title
  start_game game
  for ((actions = 0; throws == 0; actions++)); do
    ((actions < MAX_ACTIONS_PER_GAME)) || fail "no throw within $MAX_ACTIONS_PER_GAME clicks"
    advance "$work_dir/before.png" || fail "the game ended before its first throw"
  done
  advance "$work_dir/before.png" || fail "the game ended after one throw"
  settle
  capture "$artifact_dir/game-mid.png"
  capture_screen "$artifact_dir/game-mid-screen.png"
  click_close_box
  answer_exit_box close-box
}

# The first frame and straight out: enough to see that a program runs.
title_and_exit() {
  check_window_class
  capture_rest_title
  exit_through_exit_button
}

# The whole window, frame and title bar included, lies on the screen with
# its centre on the screen's centre (openbox reserves no part of it).
framed_window_centred() {
  local left top width height screen_width screen_height
  read -r left top width height < <(frame_placement)
  [[ -n $height ]] || return 1
  IFS=x read -r screen_width screen_height <<<"$screen_size"
  ((left >= 0 && top >= 0 && left + width <= screen_width && top + height <= screen_height)) || return 1
  (((2 * left + width - screen_width) ** 2 <= 1 && (2 * top + height - screen_height) ** 2 <= 1))
}

check_centred() {
  wait_until 30 "the window to sit centred with its frame" framed_window_centred
  capture_screen "$artifact_dir/screen.png"
}

centred_on_screen() {
  check_centred
}

# A 150 % desktop on a screen that a window 1.5 times larger would overflow.
small_dense_screen() {
  check_centred
}

case $scenario in
  play_and_exit | close_mid_game | title_and_exit | centred_on_screen) ;;
  small_dense_screen)
    screen_size=1280x720
    xft_dpi=144
    ;;
  *) fail "unknown scenario $scenario" ;;
esac
start_session "$2" "$3"
"$scenario"
echo "$scenario: passed; screenshots in $artifact_dir"
