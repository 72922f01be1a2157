#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# The page read by the real screen reader: Chromium with its accessibility on,
# under Orca in a private X server and session bus, speaking through
# speech-dispatcher into a silent audio output, while keys play the game.
# What Orca says is read from its debug log.
# Usage: SCRIPTED_SITE=DIR page_read_by_orca.sh ARTIFACT_DIR
set -euo pipefail

if [[ -z ${MIRACORTE_OWN_BUS:-} ]]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus is missing: run tools/setup-debian.sh" >&2; exit 1; }
  MIRACORTE_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=display_session.sh
source "$(dirname "$0")/display_session.sh"

# Dice that win every throw: her hand is scissors to the player's rock.
readonly PAGE_QUERY="?rolls=0.005,0.005,0.005,0.005,0.005"
site=${SCRIPTED_SITE:?the scripted page\'s folder}
orca_pid=""
server_pid=""
browser_pid=""

for tool in orca speech-dispatcher chromium; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run tools/setup-debian.sh"
done
[[ -f $site/index.html ]] || fail "no page in $site: build the web preset"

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
  cat >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOC
AudioOutputMethod "libao"
DefaultModule espeak-ng
LogDir "$artifact_dir"
EOC
  echo "default_driver=null" >"$HOME/.libao"
}

# The accessibility bus is started on demand by the session bus, with the
# environment that bus began with: without this test's home and display its
# socket would be ~/.cache/at-spi/bus, the same for every session of the
# user, and a test running beside this one would take it over.
private_accessibility_bus() {
  dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR DISPLAY
}

stop_page_session() {
  stop_process "$browser_pid"
  stop_process "$server_pid"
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

server_port() {
  sed -n 's/^Serving HTTP on .* port \([0-9]*\) .*/\1/p' "$artifact_dir/server.log"
}

server_listening() {
  [[ -n $(server_port) ]]
}

# Port 0: the system picks a free one, so parallel runs never clash.
start_server() {
  python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$artifact_dir/server.log" 2>&1 &
  server_pid=$!
  wait_until 30 "the page's server" server_listening
}

page_window_shown() {
  main_window=$(xdotool search --onlyvisible --name "^${WINDOW_TITLE} - Chromium\$" 2>/dev/null | head -n1)
  [[ -n $main_window ]]
}

# Chromium asks the session bus whether assistive technology runs; the
# variable and the flag make it build its tree for Orca from the start.
start_browser() {
  # Its offer to translate the Japanese page would be read out on every load.
  mkdir -p "$work_dir/profile/Default"
  echo '{"translate": {"enabled": false}}' >"$work_dir/profile/Default/Preferences"
  ACCESSIBILITY_ENABLED=1 chromium --force-renderer-accessibility --no-sandbox --remote-debugging-port=0 \
    --user-data-dir="$work_dir/profile" --disable-gpu --no-first-run --no-default-browser-check \
    --disable-background-networking --disable-component-update --disable-sync \
    --window-position=0,0 --window-size=1000,740 \
    "http://127.0.0.1:$(server_port)/index.html$PAGE_QUERY" >"$artifact_dir/chromium.log" 2>&1 &
  browser_pid=$!
  wait_until 60 "the page's window" page_window_shown
  xdotool windowactivate --sync "$main_window"
}

devtools_port() {
  head -n1 "$work_dir/profile/DevToolsActivePort" 2>/dev/null
}

# Reading the page moves to each thing it reads: were any part of the window
# a scroll box, the game would be left drawn out of place. Asked through the
# browser's debugging port, which changes nothing on the page.
check_nothing_scrolled() {
  local port scrolled
  port=$(devtools_port)
  [[ -n $port ]] || fail "Chromium opened no debugging port"
  # shellcheck disable=SC2016 # the script is node's, its ${...} are its own
  scrolled=$(cd "$session_dir/../web" && DEVTOOLS="http://127.0.0.1:$port" node --input-type=module -e '
    import puppeteer from "puppeteer-core";
    const browser = await puppeteer.connect({ browserURL: process.env.DEVTOOLS, defaultViewport: null });
    const [page] = (await browser.pages()).filter((page) => page.url().includes("index.html"));
    console.log(await page.evaluate(() => [...document.querySelectorAll("*")]
      .filter((element) => element.scrollTop !== 0 || element.scrollLeft !== 0)
      .map((element) => `${element.className || element.tagName} at ${element.scrollLeft},${element.scrollTop}`)
      .join("; ")));
    await browser.disconnect();
  ') || fail "could not read the page through Chromium's debugging port"
  [[ -z $scrolled ]] || fail "reading the page scrolled it: $scrolled"
}

prepare_session "" "$1" stop_page_session
private_speech_setup
start_display
private_accessibility_bus
start_window_manager
start_orca
start_server
start_browser
/usr/bin/python3 "$session_dir/page_heard_by_orca.py" "$artifact_dir/orca-debug.log" | tee "$artifact_dir/heard.txt"
capture_screen "$artifact_dir/last-heard.png"
check_nothing_scrolled
echo "page_read_by_orca: passed"
