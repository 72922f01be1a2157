// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

enum class Event : std::uint8_t { Load, Unload, MouseMove, Click };

// What the runtime passes with an event: the element's Index when the control
// belongs to a control array. No handler reads more than that.
struct EventArgs {
    std::int16_t index = 0;
};
