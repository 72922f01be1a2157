// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/event_wiring.h"

class QMouseEvent;

// Button, Shift, X and Y of a pointer event as the handlers receive them:
// button and key bits 1, 2, 4 for left, right, middle and Shift, Ctrl, Alt;
// the position in twips.
EventArgs mouseEventArgs(const QMouseEvent& event);
