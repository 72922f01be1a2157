// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/forms_runtime.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The control calls a handler makes, each answered with a Status.
// clang-format off
enum class ControlMethod : std::uint8_t {
    Item, CaptionWrite, VisibleWrite, EnabledWrite, WidthRead, WidthWrite,
};
// clang-format on

// Statuses of calls that a control refuses.
inline constexpr Status kNotSupported = -438;
inline constexpr Status kNoSuchElement = -340;
inline constexpr Status kInvalidValue = -380;

// Which calls a control takes, for every runtime alike, so that the window in
// memory refuses exactly what the real one refuses. Zero when the call may
// go ahead, else the status it fails with.
Status callStatus(Control control, ControlMethod method);
Status itemStatus(Control array, std::int16_t index);
Status widthWriteStatus(Control shape, float twips);

// How the error report names a failed call.
std::u16string_view methodWording(ControlMethod method);
// Every call a control can be asked for.
std::vector<ControlMethod> controlMethods();
