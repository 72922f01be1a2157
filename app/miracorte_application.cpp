// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"

ApplicationDescription miraCorteApplication()
{
    return {
        .startupWindow = Control::Form1,
        .title = windowSettings().caption,
        .locale = "ja-JP",
        .threading = Threading::SingleThreaded,
        .window = windowSettings(),
        .layout = windowLayout(),
        .wiring = eventWiring(),
    };
}
