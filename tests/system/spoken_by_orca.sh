#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# The real game read by the real screen reader: Orca under its own X server
# and session bus, speaking through speech-dispatcher into a silent audio
# output, while keys play the game. What Orca says is read from its debug log.
# Usage: spoken_by_orca.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

if [[ -z ${MIRACORTE_OWN_BUS:-} ]]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus is missing: run tools/setup-debian.sh" >&2; exit 1; }
  MIRACORTE_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=display_session.sh
source "$(dirname "$0")/display_session.sh"

orca_pid=""

for tool in orca speech-dispatcher; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run tools/setup-debian.sh"
done

# Home, settings and the speech socket are this test's own: the machine's
# sound device, if any, and the player's Orca settings stay untouched. libao's
# null driver swallows the sound; without an output that works, the speech
# synthesiser blocks and Orca stops speaking after its first words.
private_speech_setup() {
  local home=$work_dir/home
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
  export XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$work_dir/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
  cat >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "libao"
DefaultModule espeak-ng
LogDir "$artifact_dir"
EOF
  echo "default_driver=null" >"$HOME/.libao"
}

stop_speech() {
  stop_process "$orca_pid"
  local pid_file=${XDG_RUNTIME_DIR:-$work_dir}/speech-dispatcher/pid/speech-dispatcher.pid
  [[ -f $pid_file ]] && stop_process "$(cat "$pid_file")"
  stop_everything
}

start_orca() {
  /usr/bin/python3 "$session_dir/orca_in_session.py" "$artifact_dir/orca-debug.log" >"$artifact_dir/orca.log" 2>&1 &
  orca_pid=$!
  wait_until 60 "Orca to start speaking" grep -qs "SPEECH OUTPUT" "$artifact_dir/orca-debug.log"
}

prepare_session "$1" "$2" stop_speech
private_speech_setup
start_display
start_window_manager
start_orca
# Qt joins the accessibility bus only when asked, or always with this set.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program
/usr/bin/python3 "$session_dir/hear_orca.py" "$artifact_dir/orca-debug.log"
capture "$artifact_dir/last-heard.png"
echo "spoken_by_orca: passed"
