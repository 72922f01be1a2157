// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/wired_game.h"

#include "app/event_wiring.h"

// Dispatches through findHandler's table: unwired events do nothing, and every handler shares this
// object's state_.
void WiredGame::handle(FormsRuntime& runtime, Control control, Event event, const EventArgs& args)
{
    if (const WiringRow* row = findHandler(control, event)) {
        row->handler(runtime, state_, args);
    }
}
