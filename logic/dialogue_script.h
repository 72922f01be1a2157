// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "logic/game_state.h"
#include "ui/control_set.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

// The effects a dialogue step is made of.
struct Line { // lblMsg's Caption
    std::u16string_view text;
};
struct SetVisible {
    Control control;
    bool visible;
};
struct RoundCall {}; // the call before a throw
struct SetVariable {
    std::int16_t GameState::*variable;
    std::int16_t value;
};
using Action = std::variant<Line, SetVisible, RoundCall, SetVariable>;

// One effect of one step; the rows of a step run in table order.
struct ScriptRow {
    std::int16_t step;
    Action action;
};

std::span<const ScriptRow> dialogueScript();

inline constexpr std::u16string_view kCallLine = u"じゃんけん....▼";
