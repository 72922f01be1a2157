// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"

#include "app/wired_game.h"

#include <array>

namespace {

// What the start button shows: the panel, the line, the message button and
// the first stage picture.
constexpr std::array kFirstGame = {Control::Frame1, Control::lblMsg, Control::comMsg, Control::pic1};

} // namespace

ApplicationDescription miraCorteApplication()
{
    return {
        .startupWindow = Control::Form1,
        .locale = "ja-JP",
        .desktopEntry = "io.github.miracorte.MiraCorte",
        .window = windowSettings(),
        .layout = windowLayout(),
        .makeHandlers = []() -> std::unique_ptr<EventHandlers> { return std::make_unique<WiredGame>(); },
        .warmWhileIdle = kFirstGame,
    };
}
