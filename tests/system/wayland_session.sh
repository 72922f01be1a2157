#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# The real game natively on Wayland, in weston's headless compositor: the
# compositor knows the window by the name of the game's desktop entry, the
# window draws the title screen as it does everywhere else, and the game
# leaves through おわる and its exit message. The headless compositor has no
# input devices, so the buttons are pressed over the AT-SPI bus.
# Usage: wayland_session.sh PROGRAM DESKTOP_FILE TITLE_SCREENSHOT ARTIFACT_DIR
set -euo pipefail

# A private session bus, so the accessibility bus is this test's own.
if [[ -z ${MIRACORTE_OWN_BUS:-} ]]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus is missing: run tools/setup-debian.sh" >&2; exit 1; }
  MIRACORTE_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=display_session.sh
source "$(dirname "$0")/display_session.sh"

readonly program=$1 title_screenshot=$3 artifact_dir=$4
desktop_entry=$(basename "$2" .desktop)
readonly desktop_entry
readonly socket=game
# The size of the game's client area, in pixels.
readonly CLIENT_SIZE=640x479
weston_pid=""
work_dir=$(mktemp -d)

stop_wayland() {
  stop_process "$program_pid"
  stop_process "$weston_pid"
  rm -rf "$work_dir"
}
trap stop_wayland EXIT
trap 'exit 1' INT TERM HUP

for tool in weston weston-debug weston-screenshooter compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run tools/setup-debian.sh"
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is missing: run tools/setup-debian.sh"
mkdir -p "$artifact_dir"
rm -f "$artifact_dir"/*.png "$artifact_dir"/*.log

# The compositor's sockets live in a runtime folder of this test's own.
export XDG_RUNTIME_DIR=$work_dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket_ready() {
  [[ -S $XDG_RUNTIME_DIR/$socket ]]
}
# Weston 10's headless backend draws only with the pixman renderer; --debug
# opens the scene graph and the screenshooter to clients.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 --no-config \
  --debug --socket="$socket" >"$artifact_dir/weston.log" 2>&1 &
weston_pid=$!
wait_until 30 "weston's socket" socket_ready
export WAYLAND_DISPLAY=$socket

# The compositor's own account of its windows: one line per toplevel,
#   View 0 (role xdg_toplevel, PID 1234, surface ID 7, top-level window 'TITLE' of APP_ID, 0x...):
# followed by its position and, for an opaque client area, "[opaque: (x, y) -> (x, y)]".
scene_graph() {
  timeout 10 weston-debug scene-graph 2>/dev/null
}

# The first (topmost) view of the game's titled windows, with its details.
game_view() {
  scene_graph | awk -v pid="PID $program_pid," -v title="top-level window '$WINDOW_TITLE'" '
    /^Layer/ { inside = 0 }
    /^[[:space:]]*View / { inside = index($0, pid) && index($0, title); if (inside) views++ }
    inside && views == 1'
}

# The game window's client area on the screen, as WxH+X+Y.
client_area() {
  game_view | sed -n 's/.*\[opaque: (\([0-9-]*\), \([0-9-]*\)) -> (\([0-9-]*\), \([0-9-]*\))\].*/\1 \2 \3 \4/p' |
    { read -r left top right bottom && echo "$((right - left))x$((bottom - top))+$left+$top"; }
}

window_mapped() {
  [[ $(client_area) == "$CLIENT_SIZE"+* ]]
}

# Screenshots are written to the working folder under a name of the moment.
screenshot() {
  local shot
  rm -f "$work_dir"/wayland-screenshot-*.png
  (cd "$work_dir" && weston-screenshooter >/dev/null 2>&1) || return 1
  shot=$(find "$work_dir" -maxdepth 1 -name 'wayland-screenshot-*.png' | head -n1)
  [[ -n $shot ]] && mv "$shot" "$1"
}

title_drawn() {
  screenshot "$artifact_dir/title-screen.png" &&
    [[ $(differing_pixels "$artifact_dir/title-screen.png[$area]" "$title_screenshot") == 0 ]]
}

# Under the leak checker: Qt's Wayland client loads Mesa's EGL driver, which
# leaks a block and is unloaded before the check, so no suppression can name
# it. Leaks are left unchecked here alone; the same program is checked for
# them on X11 and offscreen by every other test.
sanitizer_env=()
if [[ $(ldd "$program") == *libasan* ]]; then
  sanitizer_env=(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
fi

# Qt would fall back to X11 if it could; without DISPLAY it cannot.
env -u DISPLAY QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${sanitizer_env[@]}" \
  LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$session_dir/lsan-suppressions.txt" "$program" >"$artifact_dir/program.log" 2>&1 &
program_pid=$!
wait_until 60 "the game window on the compositor, $CLIENT_SIZE" window_mapped
game_view >"$artifact_dir/scene-graph.log"

app_id=$(game_view | sed -n "s/.*top-level window '${WINDOW_TITLE}' of \(.*\), 0x[0-9a-f]*):\$/\1/p")
[[ $app_id == "$desktop_entry" ]] || fail "the window's app id is '$app_id', not '$desktop_entry'"

area=$(client_area)
wait_until 30 "the title screen as the offscreen window draws it" title_drawn
convert "$artifact_dir/title-screen.png" -crop "$area" +repage "$artifact_dir/title.png"

coproc presser { /usr/bin/python3 "$session_dir/press_on_bus.py" "$(basename "$program")"; }
presser_pid=$presser_PID
read -r _ <&"${presser[0]}" || fail "the exit button did not bring up the exit message"
screenshot "$artifact_dir/exit-box-screen.png" || fail "no screenshot of the exit message"
echo answer >&"${presser[1]}"
wait "$presser_pid" || fail "the exit message could not be answered"
wait_until 30 "the program to end after OK" program_gone
status=0
wait "$program_pid" || status=$?
program_pid=""
((status == 0)) || fail "the program ended with status $status"
echo "wayland: app id $app_id, title screen at $area, left through おわる; screenshots in $artifact_dir"
