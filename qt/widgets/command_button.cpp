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

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool CommandButton::event(QEvent* event)
{
    noteKeyboardUse(*this, *event);
    return QPushButton::event(event);
}
