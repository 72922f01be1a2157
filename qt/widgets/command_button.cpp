// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/command_button.h"

#include "qt/widgets/focus_frame.h"

#include <QKeyEvent>
#include <QPainter>

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    // Only the focused button takes Return; no button is the default.
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (showsFocusFrame(*this)) {
        QPainter painter(this);
        drawFocusFrame(painter, *this);
    }
}

// Keys go on to the window, whose session says what they press.
void CommandButton::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void CommandButton::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

bool CommandButton::event(QEvent* event)
{
    noteKeyboardUse(*this, *event);
    return QPushButton::event(event);
}
