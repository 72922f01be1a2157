// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "web/first_frame.h"

bool shownAtStart(Control control)
{
    const ControlRow& row = controlRow(control);
    return row.visible && (row.container == Control::Form1 || shownAtStart(row.container));
}
