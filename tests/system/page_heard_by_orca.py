# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Plays the page with the keyboard alone while Orca reads it in the browser,
and checks in Orca's debug log what a blind player hears: Say All over the
title leaves Space starting the game; a throw says both hands; the next line
says the life as the desktop does. The page's dice win every throw, so her
hand is known.
Usage: page_heard_by_orca.py ORCA_DEBUG_LOG"""
import re
import subprocess
import sys
import time

# Only hang guards: each wait ends as soon as what it waits for is there.
LIMIT_SECONDS = 30
POLL_SECONDS = 0.05
# Orca has finished reading once it has said nothing more for this long.
QUIET_SECONDS = 1.5
MOST_PRESSES = 8

SPOKEN = re.compile(r"^\S+ - SPEECH DISPATCHER: Speaking '(.*)' $", re.M)
MARK = re.compile(r"<[^>]*>")
START_BUTTON = "ゲームスタート push button"
FIRST_HAND = "グー push button"
SAY_ALL_STARTED = "INFO: Handler is Speak entire document"
# Logged once Say All has queued the page's last line.
SAY_ALL_QUEUED = "WEB: textLines complete"
FIRST_LINE = "ミラコルテへようこそ。▼"
PLAYER_HAND = "あなたの手: グー"
HER_HAND = "あいの手: チョキ"
HER_LIFE = re.compile(r"あい(?:のライフ)? \d / 5")
HER_LIFE_AFTER_LOSS = "あい 4 / 5"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Orca:
    """What Orca has done since a point in its debug log."""

    def __init__(self, log):
        self.log = log
        self.mark = 0

    def text(self):
        with open(self.log, encoding="utf-8", errors="replace") as text:
            return text.read()

    def since_mark(self):
        return self.text()[self.mark:]

    def said_since_mark(self):
        return [MARK.sub("", said).strip() for said in SPOKEN.findall(self.since_mark())]

    def press(self, key):
        self.mark = len(self.text())
        subprocess.run(["xdotool", "key", key], check=True)

    def wait_for(self, found, what):
        deadline = time.monotonic() + LIMIT_SECONDS
        while not (result := found()):
            if time.monotonic() > deadline:
                fail("waited %ss for %s; Orca said %r" % (LIMIT_SECONDS, what, self.said_since_mark()))
            time.sleep(POLL_SECONDS)
        return result

    def wait_to_say(self, words, what):
        return self.wait_for(lambda: next((said for said in self.said_since_mark() if words in said), None), what)

    def wait_for_quiet(self, what):
        def quiet():
            before = self.text()
            time.sleep(QUIET_SECONDS)
            return self.text() == before

        self.wait_for(quiet, what)


def to_start_button(orca):
    # Tab goes round the title's buttons, to the start button at last.
    for _ in range(MOST_PRESSES):
        orca.press("Tab")
        button = orca.wait_to_say(" push button", "Orca to read the focused button")
        orca.wait_for_quiet("Orca to finish reading the button")
        if START_BUTTON in button:
            return
    fail("Tab never reached the start button")


def main():
    orca = Orca(sys.argv[1])
    orca.wait_to_say(START_BUTTON, "the title's start button")
    # Orca reads a page through once it has loaded; keys before its end
    # would cut it short.
    orca.wait_for(lambda: SAY_ALL_QUEUED in orca.since_mark(), "Orca to read the page through")
    orca.wait_for_quiet("Orca to finish reading the page")
    to_start_button(orca)

    orca.press("KP_Add")
    orca.wait_for(lambda: SAY_ALL_STARTED in orca.since_mark(), "Orca to take Say All")
    orca.wait_for(lambda: SAY_ALL_QUEUED in orca.since_mark(), "Say All to reach the page's end")
    orca.wait_for_quiet("Say All to finish")
    # The empty announcement region is nothing to read.
    if any("statusbar" in said for said in orca.said_since_mark()):
        fail("Say All reads the empty announcement region: %r" % orca.said_since_mark())
    print("say all: %s" % " | ".join(orca.said_since_mark()))

    orca.press("space")
    print("space: %s" % orca.wait_to_say(FIRST_LINE, "the game to start after Say All"))

    for _ in range(MOST_PRESSES):
        orca.press("Return")
        orca.wait_for(orca.said_since_mark, "Orca to read the next line")
        orca.wait_for_quiet("Orca to finish the line")
        if any(FIRST_HAND in line for line in orca.said_since_mark()):
            break
    else:
        fail("the hands were never offered")

    orca.press("Return")
    orca.wait_to_say("あなたの手: ", "the throw")
    orca.wait_for_quiet("Orca to finish the throw")
    throw = " | ".join(orca.said_since_mark())
    print("throw: %s" % throw)
    if PLAYER_HAND not in throw or HER_HAND not in throw:
        fail("the throw says %r, not %r and %r" % (throw, PLAYER_HAND, HER_HAND))

    orca.press("Return")
    life = orca.wait_for(
        lambda: next((said for said in orca.said_since_mark() if HER_LIFE.search(said)), None), "her life"
    )
    print("life: %s" % life)
    if HER_LIFE.search(life).group() != HER_LIFE_AFTER_LOSS:
        fail("her life is read %r, not %r" % (HER_LIFE.search(life).group(), HER_LIFE_AFTER_LOSS))
    orca.wait_for_quiet("Orca to finish the life")
    # Her life is said once, in the game's words, not again as a percentage.
    doubled = [said for said in orca.said_since_mark() if "percent" in said]
    if doubled:
        fail("her life is said twice: %r" % doubled)


main()
