// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What a screen reader says of a control. An empty name leaves the control's
// own text (a caption) as its name. A gauge is read as its name and how many
// of its steps it fills: "あい 3 / 5". A spoken control is read out, whatever
// has the focus, when it shows and whenever its text or reading changes
// while it shows: the dialogue line, the pictures of the scene and the hands,
// the life gauges.
struct AccessibleText {
    Control control;
    std::u16string_view name;
    std::u16string_view description;
    std::int16_t gaugeSteps;
    bool spoken;
};

std::optional<AccessibleText> accessibleText(Control control);

// How many of its steps a gauge fills at a width, rounded as a screen reader
// reads it; none for a control that is not a gauge.
struct GaugeReading {
    int value;
    int steps;
};
std::optional<GaugeReading> gaugeReading(Control control, float widthTwips);
