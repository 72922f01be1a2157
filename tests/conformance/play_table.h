// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <string>
#include <vector>

// One thing a player does, as the play's table writes it:
//   hover <control>        the pointer onto the control's centre
//   click <control>        the pointer onto its centre, then a click there
//   key <key> [held]       Tab, BackTab, Space, Return, Escape or Other;
//                          held: pressed, then repeated, then let go
//   box-click              a double click on the open message box's text
//   close-box              the window's close box
// A trailing `xN` does it N times over.
struct PlayerAction {
    std::string verb;
    std::string target;
    bool held = false;
};

// One run of the game from its start, with the dice it rolls in turn.
struct Play {
    std::string name;
    std::vector<float> rolls;
    std::vector<PlayerAction> actions;
};

// The table: `play <name>` starts a play, `rolls r r ...` sets its dice,
// each other line is an action; `#` starts a comment.
std::vector<Play> readPlays(std::istream& table);
