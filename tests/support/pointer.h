// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

class QWidget;

// Pointer input as the window system delivers it: to the window, which
// finds the control under the pointer itself. `at` is in the coordinates
// of `over`, which only names the place.
void movePointer(QWidget* over, QPoint at);
void clickPointer(QWidget* over, QPoint at);
// Presses at `from`, moves to `to` with the button held, releases there.
void dragPointer(QWidget* over, QPoint from, QPoint to);
// At the centre of the widget.
void clickPointer(QWidget* over);
