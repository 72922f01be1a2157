// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <cstdint>
#include <span>
#include <string_view>

enum class ActionKind : std::uint8_t {
    Line,       // write the text to lblMsg's Caption
    Show,       // Visible True
    Hide,       // Visible False
    RoundCall,  // the call before a throw
    SetMsgNo,
    SetPLifeCount,
    SetTLifeCount,
};

struct Action {
    ActionKind kind;
    Control control;
    std::int16_t value;
    std::u16string_view text;
};

// One effect of one step; the rows of a step run in table order.
struct ScriptRow {
    std::int16_t step;
    Action action;
};

std::span<const ScriptRow> dialogueScript();

inline constexpr std::u16string_view kCallLine = u"じゃんけん....▼";
