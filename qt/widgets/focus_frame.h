// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

class QEvent;
class QKeyEvent;
class QPainter;
class QWidget;

// The focus mark of the controls a player presses: a clear ring along the
// control's edges, drawn only once the keyboard has been used in its window,
// so a player who only uses the pointer never sees a pixel of it.
bool showsFocusFrame(const QWidget& widget);
void drawFocusFrame(QPainter& painter, const QWidget& widget);

// The keyboard is in use in the widget's window from now on: its focus marks
// show. Called for every event a control receives; only Tab, Shift+Tab and
// the press keys count.
void noteKeyboardUse(QWidget& widget, const QEvent& event);
