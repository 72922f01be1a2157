# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""What the AT-SPI scripts share: finding the game on the bus, walking its
accessible tree and waiting, with a hang guard, for what they expect."""
import sys
import time

import pyatspi
from gi.repository import GLib

# Only hang guards: each wait ends as soon as what it waits for is there.
LIMIT_SECONDS = 30
POLL_SECONDS = 0.05


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, found):
    """Polls found() until it returns something; the bus's events that came
    meanwhile are handed to their listeners first."""
    deadline = time.monotonic() + LIMIT_SECONDS
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        result = found()
        if result:
            return result
        time.sleep(POLL_SECONDS)
    fail("waited %ss for %s" % (LIMIT_SECONDS, what))


def game(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def nodes(root):
    yield root
    for child in root:
        if child is not None:
            yield from nodes(child)
