// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"

#include "app/event_wiring.h"
#include "logic/title_screen.h"

ApplicationDescription miraCorteApplication()
{
    return {
        .startupWindow = Control::Form1,
        .locale = "ja-JP",
        .desktopEntry = MC_APP_ID,
        .window = windowSettings(),
        .layout = windowLayout(),
        .makeHandlers = []() -> std::unique_ptr<EventHandlers> { return std::make_unique<WiredGame>(); },
        // Drawn while idle after the first frame, so that the first start
        // costs what any later one does.
        .warmWhileIdle = controlsANewGameShows(),
    };
}
