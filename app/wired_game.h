// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "logic/game_state.h"
#include "runtime/event_handlers.h"

// The game's handlers as the runtime calls them: each event goes to the
// handler that the wiring names, with the game variables of this run.
class WiredGame : public EventHandlers {
public:
    void handle(FormsRuntime& runtime, Control control, Event event, const EventArgs& args) override;

private:
    GameState state_;
};
