# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Destroys an X window from outside the program that owns it, as a rogue
client or a crashing window manager might.
Usage: destroy_window.py WINDOW_ID"""
import sys

from Xlib import display

screen = display.Display()
screen.create_resource_object("window", int(sys.argv[1], 0)).destroy()
screen.sync()
