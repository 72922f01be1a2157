// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

// Whether the control shows in the window's first frame: visible at start,
// and so is every container around it. The page loads the pictures of these
// first and the others once that frame is up.
bool shownAtStart(Control control);
