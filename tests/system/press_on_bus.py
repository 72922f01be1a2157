# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Leaves the running game through its exit button, pressed through the
AT-SPI bus, for displays that take no injected input: presses おわる at the
title, says on stdout when the exit message box shows, and once a line comes
on stdin (the caller has looked at the box) presses the box's only button.
Usage: press_on_bus.py PROGRAM_NAME"""
import sys

import pyatspi
from accessible_tree import fail, game, nodes, wait_for
from gi.repository import Gio, GLib

EXIT_BUTTON = "おわる"
EXIT_MESSAGE = "終了します"


def shown(root, role, name=None):
    return [node for node in nodes(root)
            if node.getRoleName() == role and name in (None, node.name)
            and node.getState().contains(pyatspi.STATE_SHOWING)]


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)


def press(node):
    """Sends the press without awaiting its answer: a press that opens a
    modal box is answered only once the box has closed."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            message = Gio.DBusMessage.new_method_call(node.app.bus_name, node.path, "org.a11y.atspi.Action",
                                                      "DoAction")
            message.set_body(GLib.Variant("(i)", (i,)))
            message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
            bus = accessibility_bus()
            bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
            bus.flush_sync()
            return
    fail("%s has no press action" % node.name)


def exit_box(app):
    """The window that shows the exit message, once it shows."""
    for window in app:
        if window is not None and shown(window, "label", EXIT_MESSAGE):
            return window
    return None


def press_exit(app):
    exit_button = wait_for("a shown %s button" % EXIT_BUTTON, lambda: shown(app, "push button", EXIT_BUTTON))
    press(exit_button[0])
    wait_for("the exit message", lambda: exit_box(app))


def answer_box(app):
    buttons = shown(wait_for("the exit message", lambda: exit_box(app)), "push button")
    if len(buttons) != 1:
        fail("the exit message box has %d buttons, not one" % len(buttons))
    press(buttons[0])


def main():
    app = wait_for("the game on the accessibility bus", lambda: game(sys.argv[1]))
    press_exit(app)
    print("the exit message shows", flush=True)
    sys.stdin.readline()
    answer_box(app)


main()
