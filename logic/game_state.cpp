// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/game_state.h"

#include "logic/dialogue_steps.h"

void Form_Load(GameState& state)
{
    state.msgNo = step::kOpening;
    state.pLifeCount = kFullLives;
    state.tLifeCount = kFullLives;
}
