// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <string>
#include <vector>

// What the handlers have set on each control, kept below every toolkit so
// that what the player can reach and what is read out follow from the same
// values on every runtime.
struct ControlState {
    bool visible;
    bool enabled;
    std::u16string caption;
    float widthTwips;
};

class ControlStates {
public:
    // The control set's start values.
    ControlStates();

    const ControlState& operator[](Control control) const;
    ControlState& operator[](Control control);
    // Its own Visible and every container's.
    bool shows(Control control) const;

private:
    std::vector<ControlState> states_;
};
