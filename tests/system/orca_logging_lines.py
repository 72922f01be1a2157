# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Runs Orca with its debug log written line by line: Orca opens it with a
large buffer, so a test reading it while Orca runs would hear late.
Usage: orca_logging_lines.py DEBUG_LOG"""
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
sys.argv = ["orca", "--replace", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
