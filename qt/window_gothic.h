// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/window_description.h"

#include <span>

// The window gothic: the program carries its own proportional gothic, family
// MiraCorte PGothic, cut down to the game's texts, with the advance widths of the face the layout was drawn for.
// Once installed it draws every face of the window description on every
// machine, whether or not that face or any other Japanese font is installed,
// so the text is the same everywhere and always fits its control. Loading it
// starts the font system, which the first frame, drawing no text, does
// without: the window installs it after its first frame, before any text.
void installWindowGothic(const WindowSettings& settings, std::span<const ControlLayout> layout);
