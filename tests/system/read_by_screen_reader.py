# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Reads the running game through the AT-SPI bus as a screen reader would.
play: the Japanese names and roles of its controls, then presses the start
button and the message button by their accessible actions and hears each
new line as the notification that Orca reads aloud.
press_all: presses every button of the game window by its accessible
action, hidden, disabled and covered ones too, while a message box is open.
Usage: read_by_screen_reader.py PROGRAM_NAME play|press_all"""
import sys

import pyatspi
from accessible_tree import fail, game, nodes, wait_for
from gi.repository import GLib

TITLE = [
    ("push button", "ゲームスタート"),
    ("push button", "おわる"),
]
GAME = [
    ("push button", "グー"),
    ("push button", "チョキ"),
    ("push button", "パー"),
    ("push button", "メッセージ送りボタン"),
    ("progress bar", "あい"),
    ("progress bar", "プレイヤー"),
    ("label", "ミラコルテへようこそ。▼"),
]
FIRST_LINE = "ミラコルテへようこそ。▼"
SECOND_LINE = "ルールは知ってますよね？▼"

heard = []


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(app, role, name):
    for node in nodes(app):
        if node.getRoleName() == role and node.name == name and showing(node):
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail("%s has no press action" % node.name)


def on_shown(event):
    if event.detail1 and event.source.getRoleName() == "notification":
        heard.append(event.source.name)


def read_screen(app, expected):
    for role, name in expected:
        if find(app, role, name) is None:
            fail("no shown %s named %s" % (role, name))


def play(app):
    pyatspi.Registry.registerEventListener(on_shown, "object:state-changed:showing")
    start = wait_for("a shown start button", lambda: find(app, "push button", "ゲームスタート"))
    read_screen(app, TITLE)
    press(start)
    wait_for("the first line", lambda: find(app, "label", FIRST_LINE))
    read_screen(app, GAME)
    bar = find(app, "progress bar", "あい")
    if bar.queryValue().currentValue != 5:
        fail("the opponent's bar reads %s lives, not 5" % bar.queryValue().currentValue)
    press(find(app, "push button", "メッセージ送りボタン"))
    wait_for("the second line announced", lambda: SECOND_LINE in heard)
    print("read: " + " / ".join(name for _, name in TITLE + GAME) + " / " + SECOND_LINE)


def press_all(app):
    windows = [window for window in app if window.getRoleName() not in ("dialog", "alert")]
    pressed = []
    for window in windows:
        for node in nodes(window):
            if node.getRoleName() == "push button":
                try:
                    press(node)
                except GLib.Error as error:
                    # The press waits for whatever it opened, a second box.
                    fail("pressing %s under the box got no answer: %s" % (node.name, error.message))
                pressed.append(node.name)
    print("pressed under the box: " + " / ".join(pressed))


SCENARIOS = {"play": play, "press_all": press_all}


def main():
    app = wait_for("the game on the accessibility bus", lambda: game(sys.argv[1]))
    SCENARIOS[sys.argv[2]](app)


main()
