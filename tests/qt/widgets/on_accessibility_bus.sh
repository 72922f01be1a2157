#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Runs a command where Qt hands its accessibility events on, as it does for a
# screen reader: under its own Xvfb and session bus, whose accessibility bus
# Qt joins. Qt's offscreen platform drops every such event.
# Usage: on_accessibility_bus.sh COMMAND...
set -euo pipefail

if [[ -z ${MIRACORTE_OWN_BUS:-} ]]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus is missing: run tools/setup-debian.sh" >&2; exit 1; }
  MIRACORTE_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=../../system/display_session.sh
source "$(dirname "$0")/../../system/display_session.sh"

command -v Xvfb >/dev/null || fail "Xvfb is missing: run tools/setup-debian.sh"
work_dir=$(mktemp -d)
artifact_dir=$work_dir
trap stop_everything EXIT
trap 'exit 1' INT TERM HUP
start_display
# Qt joins the accessibility bus once it runs; asking for its address starts it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
