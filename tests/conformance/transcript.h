// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/session/player_input.h"
#include "runtime/session/player_reach.h"
#include "tests/conformance/play_table.h"

#include <optional>
#include <string>
#include <vector>

// What the player sees and hears after one action, as a runtime reads it off
// its own surface. Controls go by their names.
struct Look {
    std::vector<std::string> shown;
    // The dialogue line, as long as it shows.
    std::string line;
    // The shown buttons, each marked + when enabled and - when not.
    std::vector<std::string> buttons;
    // The shown life gauges' readings, "pLife0 5 / 5".
    std::vector<std::string> gauges;
    // The control with the focus, "box" on the open box, "-" on none.
    std::string focus;
    // The open message box's text, "-" when none is open.
    std::string box;
    // Each announcement made during the action, in order.
    std::vector<std::string> said;
    bool ended = false;
};

// The transcript's block for one action: a heading, then one line a field.
std::string transcriptBlock(const std::string& heading, const Look& look);
// The heading names the play, the action's number and the action with the
// point of the window the pointer goes to, in pixels.
std::string actionHeading(const Play& play, std::size_t number, const PlayerAction& action,
                          std::optional<PlayerReach::Point> pixels);

// Where the pointer goes for an action, in twips from the window's corner:
// the centre of the control the action names, or a corner of the bare
// window for Form1.
std::optional<PlayerReach::Point> actionPoint(const PlayerReach& reach, const PlayerAction& action);
std::optional<Control> controlNamed(const std::string& name);
Key keyNamed(const std::string& name);

// Every line where `actual` differs from `expected`, naming the action and
// the field.
std::vector<std::string> transcriptDifferences(const std::string& expected, const std::string& actual);
