// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/image_box.h"

#include "qt/widgets/focus_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Tab reaches it, but a mouse click does not give it the focus.
ImageBox::ImageBox(QWidget* parent) : PictureHolder(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void ImageBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawPicture(painter);
    if (showsFocusFrame(*this)) {
        drawFocusFrame(painter, *this);
    }
}

void ImageBox::mouseMoveEvent(QMouseEvent* /*event*/)
{
    emit mouseMoved();
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; a press of any other button disarms a left press already
    // armed.
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the armed left press and a left release still inside the box; dragging out of
    // the box and releasing there drops the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

// Keys go on to the window, whose session says what they press.
void ImageBox::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

bool ImageBox::event(QEvent* event)
{
    // Every event, not only key presses, goes through noteKeyboardUse first; the usual dispatch
    // then runs unchanged.
    noteKeyboardUse(*this, *event);
    return QWidget::event(event);
}
