// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <span>
#include <string_view>

// What the desktop's runtime needs of a program beside its application
// description, which every toolkit's runtime reads alike.
struct DesktopSettings {
    // The name of the program's desktop entry, without ".desktop": a
    // Wayland shell finds the window's menu entry and icon by it.
    std::string_view desktopEntry;
    // Hidden controls that every game opens with. Once the window has drawn
    // its first frame and the program is idle, each is drawn once off screen
    // with its pictures, so that the first game opens as fast as later ones,
    // and their pictures stay ready for every later game.
    std::span<const Control> warmWhileIdle = {};
};
