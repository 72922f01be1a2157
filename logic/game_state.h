// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <cstdint>

// The whole memory of a match, held by the window for the run. Every change
// other than a constant store goes through the checked 16-bit arithmetic.
struct GameState {
    // Dialogue step that the next click of the message button plays.
    std::int16_t msgNo = 0;
    std::int16_t pLifeCount = 0;
    std::int16_t tLifeCount = 0;
    // Last roll of a throw; written and read within one hand click.
    std::int16_t handRoll = 0;
};

// Load handler of the window: the start values, nothing else.
void Form_Load(GameState& state);
