// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/event_wiring.h"
#include "ui/window_description.h"

#include <cstdint>
#include <span>
#include <string_view>

enum class Threading : std::uint8_t { SingleThreaded };

// All that the forms runtime needs to run the game: it builds the start-up
// window from the description, runs its Load handler once, shows it and from
// then on delivers events by the wiring.
struct ApplicationDescription {
    Control startupWindow;
    // Also the title of every message box that gives none.
    std::u16string_view title;
    // A BCP 47 name; Japanese is language identifier 0x0411.
    std::string_view locale;
    Threading threading;
    const WindowSettings& window;
    std::span<const ControlLayout> layout;
    std::span<const WiringRow> wiring;
};
