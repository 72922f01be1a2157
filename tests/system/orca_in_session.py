# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Runs Orca for a test's own session: its debug log written line by line
(Orca opens it with a large buffer, so a test reading it while Orca runs
would hear late), and blind to every other Orca of the user. Orca's own
start kills, or with --replace yields to, any process of the user named
orca, whatever its display and bus: a player's screen reader, or another
test's running at the same time.
Usage: orca_in_session.py DEBUG_LOG"""
import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def open_by_lines(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)


builtins.open = open_by_lines
sys.argv = ["orca", "--debug-file", log]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
start = launcher["main"]
# Not named orca, so no other Orca's start finds this one; and none found.
start.__globals__["setProcessName"] = lambda name: False
start.__globals__["otherOrcas"] = lambda: []
sys.exit(start())
