# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Plays the game with Space alone while Orca runs, and reads from Orca's
debug log what it said as each press was answered: the first two lines, a
throw's outcome with both hands, and a life lost on each side. Her hands are
random, so it plays on, game after game, until it has heard both losses.
Usage: hear_orca.py ORCA_DEBUG_LOG"""
import re
import subprocess
import sys
import time

# Only hang guards: each wait ends as soon as what it waits for is there.
LIMIT_SECONDS = 30
POLL_SECONDS = 0.05
# Three long games; a game goes to three only once in about 4,000 runs.
MOST_PRESSES = 180

# Orca says a notification's role before its name.
NOTIFICATION = re.compile(r"SPEECH OUTPUT: 'notification (.*?)\.?'\{")
START_BUTTON = "ゲームスタート"
FIRST_LINE = "ミラコルテへようこそ。▼"
SECOND_LINE = "ルールは知ってますよね？▼"
THROW = ("ぽんっ!!", "あなたの手: ", "あいの手: ")
LIVES_LOST = {
    "player": re.compile(r"プレイヤー [0-4] / 5"),
    "opponent": re.compile(r"あい [0-4] / 5"),
}
LAST_LINES = ("また遊んでね！！", "残念、ゲームオーバーです")
WANTED = ("first line", "second line", "throw", "life lost by player", "life lost by opponent")
# After a game's last line: Space hides the game, brings the title buttons
# back, then starts the next game.
PRESSES_TO_NEXT_GAME = 3


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Orca:
    """The notifications Orca has spoken, in order, from its debug log."""

    def __init__(self, log):
        self.log = log
        self.heard = []

    def text(self):
        with open(self.log, encoding="utf-8", errors="replace") as text:
            return text.read()

    def spoken(self):
        return NOTIFICATION.findall(self.text())

    def wait_for(self, words):
        deadline = time.monotonic() + LIMIT_SECONDS
        while "SPEECH OUTPUT: '" + words not in self.text():
            if time.monotonic() > deadline:
                fail("Orca did not say %r in %ss" % (words, LIMIT_SECONDS))
            time.sleep(POLL_SECONDS)

    def next_said(self, after):
        deadline = time.monotonic() + LIMIT_SECONDS
        while time.monotonic() < deadline:
            spoken = self.spoken()
            if len(spoken) > len(self.heard):
                self.heard.append(spoken[len(self.heard)])
                return self.heard[-1]
            time.sleep(POLL_SECONDS)
        fail("Orca said nothing for %ss after %s" % (LIMIT_SECONDS, after))


def press_space(times=1):
    subprocess.run(["xdotool", "key", "--delay", "100"] + ["space"] * times, check=True)


def expect_line(orca, line, what):
    said = orca.next_said(what)
    if not said.startswith(line):
        fail("after %s Orca said %r, not %r" % (what, said, line))
    return said


def main():
    orca = Orca(sys.argv[1])
    # The keys reach the game once Orca reads its focused start button.
    orca.wait_for(START_BUTTON)
    report = {}
    press_space()
    report["first line"] = expect_line(orca, FIRST_LINE, "the start button")
    press_space()
    report["second line"] = expect_line(orca, SECOND_LINE, "the message button")
    presses = 2
    while len(report) < len(WANTED) and presses < MOST_PRESSES:
        if any(line in orca.heard[-1] for line in LAST_LINES):
            press_space(PRESSES_TO_NEXT_GAME)
        else:
            press_space()
        presses += 1
        said = orca.next_said("press %d" % presses)
        if all(part in said for part in THROW):
            report.setdefault("throw", said)
        for side, lost in LIVES_LOST.items():
            if lost.search(said):
                report.setdefault("life lost by " + side, said)
    missing = [what for what in WANTED if what not in report]
    if missing:
        fail("heard no %s in %d presses" % (", ".join(missing), presses))
    for what in WANTED:
        print("%s: %s" % (what, report[what]))


main()
