// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/session/control_states.h"

#include <cstddef>

ControlStates::ControlStates()
{
    // States are stored in controlSet() order while operator[] indexes them by the Control's
    // value, so the rows must follow the enum's order.
    for (const ControlRow& row : controlSet()) {
        states_.push_back({row.visible, row.enabled, std::u16string(row.caption), row.widthTwips});
    }
}

const ControlState& ControlStates::operator[](Control control) const
{
    // at() throws std::out_of_range for a control beyond the set.
    return states_.at(static_cast<std::size_t>(control));
}

ControlState& ControlStates::operator[](Control control)
{
    return states_.at(static_cast<std::size_t>(control));
}

bool ControlStates::shows(Control control) const
{
    // The predicate reads the stored Visible for the control and each container it is asked about.
    return showsOnScreen(control, [this](Control each) { return (*this)[each].visible; });
}
