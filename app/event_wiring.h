// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/forms_runtime.h"
#include "logic/game_state.h"

#include <cstdint>
#include <span>
#include <string_view>

enum class Event : std::uint8_t { Load, Unload, MouseMove, Click };

// What the toolkit passes with an event; no handler reads these but the
// hand buttons' Index, and those handlers ignore it too.
struct EventArgs {
    std::int16_t index = 0;
    std::int16_t button = 0;
    std::int16_t shift = 0;
    float x = 0.0F;
    float y = 0.0F;
};

using Handler = void (*)(FormsRuntime&, GameState&, const EventArgs&);

struct WiringRow {
    Control control;
    Event event;
    Handler handler;
    std::string_view handlerName;
};

// Every event that reaches the game; any other event of any control does
// nothing.
std::span<const WiringRow> eventWiring();
const WiringRow* findHandler(Control control, Event event);
