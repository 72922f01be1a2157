// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "logic/game_state.h"
#include "runtime/event.h"
#include "runtime/forms_runtime.h"

#include <span>

using Handler = void (*)(FormsRuntime&, GameState&, const EventArgs&);

struct WiringRow {
    Control control;
    Event event;
    Handler handler;
};

// Every event that reaches the game; any other event of any control does
// nothing.
std::span<const WiringRow> eventWiring();
// The row wired to this event, or null: the one lookup of every delivery.
const WiringRow* findHandler(Control control, Event event);
