// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <cstdint>

// The dialogue steps by name: the values of msgNo that the script plays. The
// script is keyed by these names, and the throw, the game-over check and the
// window's Load store them, so a step cannot be stored under one number and
// played under another.
namespace step {

// The first game of a run opens here; later games at the second line.
inline constexpr std::int16_t kOpening = 100;
inline constexpr std::int16_t kReopening = 101;
inline constexpr std::int16_t kFirstCall = 102;
// Where a draw and a lost throw go; their line leads back to the first call.
inline constexpr std::int16_t kDraw = 70;
inline constexpr std::int16_t kLoss = 80;
// Played in place of the loss line once the player has no life left.
inline constexpr std::int16_t kGameOver = 1000;
inline constexpr std::int16_t kGameOverToTitle = 1001;

// A won throw stores ten times the opponent's lives left: the n-th win of a
// game plays stage n, from 40 for the first down to 0 for the fifth. Each
// stage's steps follow on from its first.
inline constexpr std::int16_t kPerLifeLeft = 10;

constexpr std::int16_t stage(int n, int line)
{
    return static_cast<std::int16_t>(kPerLifeLeft * (kFullLives - n) + line);
}

} // namespace step
