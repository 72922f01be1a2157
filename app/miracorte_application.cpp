// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"

#include "app/event_wiring.h"

// Each call of makeHandlers makes a new WiredGame, whose GameState holds its zero defaults until
// the Load handler runs.
ApplicationDescription miraCorteApplication()
{
    return {
        .startupWindow = Control::Form1,
        .locale = "ja-JP",
        .window = windowSettings(),
        .layout = windowLayout(),
        .makeHandlers = []() -> std::unique_ptr<EventHandlers> { return std::make_unique<WiredGame>(); },
    };
}
