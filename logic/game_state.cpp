// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/game_state.h"

void Form_Load(GameState& state)
{
    state.msgNo = kFirstStep;
    state.pLifeCount = kFullLives;
    state.tLifeCount = kFullLives;
}
