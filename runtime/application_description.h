// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/event_handlers.h"
#include "ui/window_description.h"

#include <memory>
#include <span>
#include <string_view>

// All that the forms runtime needs to run the game: it builds the start-up
// window from the description, makes the handlers with their variables, runs
// the window's Load handler once, shows it and from then on hands every event
// to the handlers. The window's caption is also the title of every message box.
struct ApplicationDescription {
    Control startupWindow;
    // A BCP 47 name; Japanese is language identifier 0x0411.
    std::string_view locale;
    // The name of the program's desktop entry, without ".desktop": a
    // Wayland shell finds the window's menu entry and icon by it.
    std::string_view desktopEntry;
    const WindowSettings& window;
    std::span<const ControlLayout> layout;
    // One set of handlers, and so one set of game variables, per run.
    std::unique_ptr<EventHandlers> (*makeHandlers)();
    // Hidden controls that every game opens with. Once the window has drawn
    // its first frame and the program is idle, each is drawn once off screen
    // with its pictures, so that the first game opens as fast as later ones,
    // and their pictures stay ready for every later game.
    std::span<const Control> warmWhileIdle = {};
};
