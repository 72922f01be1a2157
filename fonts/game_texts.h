// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <optional>
#include <string>
#include <vector>

// One text that the player can be shown, and where.
struct ShownText {
    // The label or button it shows in; empty for a message box, which sizes
    // itself to its text.
    std::optional<Control> control;
    std::u16string text;
};

// Every text the game can put on screen, known when it is built: the window
// carries a font with just these characters.
std::vector<ShownText> gameTexts();
