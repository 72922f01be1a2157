// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_desktop.h"

#include "logic/title_screen.h"

DesktopSettings miraCorteDesktop()
{
    return {
        .desktopEntry = MC_APP_ID,
        // Drawn while idle after the first frame, so that the first start
        // costs what any later one does.
        .warmWhileIdle = controlsANewGameShows(),
    };
}
