// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <array>

// Controls that the tests look at together.
inline constexpr std::array kStagePictures = {
    Control::pic1, Control::pic2, Control::pic3, Control::pic4, Control::pic5, Control::pic6,
};

// The player's hands first, then the opponent's, each in rock, scissors, paper order.
inline constexpr std::array kHandPictures = {
    Control::picGu, Control::picTyo, Control::picPa, Control::picGuteki, Control::picTyoteki, Control::picPateki,
};

// Rock, scissors, paper: the order of the buttons on the panel.
inline constexpr std::array kHandButtonControls = {Control::gu0, Control::ty2, Control::pa1};
