#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# The real game under its own X server and session bus, read and played
# through the AT-SPI accessibility bus as a screen reader would.
# Usage: screen_reader.sh PROGRAM ARTIFACT_DIR
set -euo pipefail

# A private session bus, so the accessibility bus is this test's own.
if [[ -z ${MIRACORTE_OWN_BUS:-} ]]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus is missing: run tools/setup-debian.sh" >&2; exit 1; }
  MIRACORTE_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=display_session.sh
source "$(dirname "$0")/display_session.sh"

/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is missing: run tools/setup-debian.sh"
# Qt joins the accessibility bus only when asked, or always with this set.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_session "$1" "$2"
/usr/bin/python3 "$session_dir/read_by_screen_reader.py" "$(basename "$1")"
echo "screen_reader: passed"
