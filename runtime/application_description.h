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
    const WindowSettings& window;
    std::span<const ControlLayout> layout;
    // One set of handlers, and so one set of game variables, per run.
    std::unique_ptr<EventHandlers> (*makeHandlers)();
};
