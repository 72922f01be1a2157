// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "logic/game_state.h"
#include "runtime/forms_runtime.h"

#include <array>
#include <cstdint>
#include <string_view>

enum class Hand : std::uint8_t { Gu, Choki, Pa };
enum class Outcome : std::uint8_t { Win, Draw, Loss };

struct HandButton {
    Control array;
    std::int16_t index;
};

// The three hand buttons in the order in which a throw locks them and a
// round call unlocks them: rock, scissors, paper.
inline constexpr std::array<HandButton, 3> kHandButtons = {{
    {Control::guArray, 0},
    {Control::tyArray, 2},
    {Control::paArray, 1},
}};

Outcome outcomeOfRoll(Hand hand, std::int16_t roll);

// Settles one throw (the round trip: a call step has enabled the hand
// buttons; this locks them, unlocks comMsg and stores the next step).
void handClick(FormsRuntime& runtime, GameState& state, Hand hand);

// Click handlers of the one-element arrays gu, ty and pa; Index is not read.
void gu_Click(FormsRuntime& runtime, GameState& state, std::int16_t index);
void ty_Click(FormsRuntime& runtime, GameState& state, std::int16_t index);
void pa_Click(FormsRuntime& runtime, GameState& state, std::int16_t index);

// The dialogue line of every throw.
inline constexpr std::u16string_view kShout = u"ぽんっ!!";
