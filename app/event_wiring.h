// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "logic/game_state.h"
#include "runtime/event_handlers.h"

using Handler = void (*)(FormsRuntime&, GameState&, const EventArgs&);

struct WiringRow {
    Control control;
    Event event;
    Handler handler;
};

// The row wired to this event, or null: any other event of any control does
// nothing.
const WiringRow* findHandler(Control control, Event event);

// The game's handlers as the runtime calls them: each event goes to the
// handler its row names, with the game variables of this run.
class WiredGame : public EventHandlers {
public:
    void handle(FormsRuntime& runtime, Control control, Event event, const EventArgs& args) override;

private:
    GameState state_;
};
