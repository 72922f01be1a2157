// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/after_first_frame.h"

#include "qt/japanese_fonts.h"

#include <QEvent>
#include <QImage>
#include <QTimer>

AfterFirstFrame::AfterFirstFrame(FormWidgets& window, const WindowSettings& settings,
                                 std::span<const ControlLayout> layout, std::span<const Control> warmWhileIdle)
    : window_(window), settings_(settings), layout_(layout), warmWhileIdle_(warmWhileIdle)
{
    window_.form().installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // The paint is under way; the next turn of the loop comes after it.
        QTimer::singleShot(0, this, &AfterFirstFrame::start);
    }
    return false;
}

void AfterFirstFrame::start()
{
    window_.form().removeEventFilter(this);
    window_.setWindowIcon();
    installCarriedGothic(settings_, layout_);
    window_.decodePicturesAhead();
    QTimer::singleShot(0, this, [this] { warm(0); });
}

// One control a turn, so that input waits for one drawing at most.
void AfterFirstFrame::warm(std::size_t next)
{
    if (next == warmWhileIdle_.size()) {
        emit done();
        return;
    }
    drawOffScreen(warmWhileIdle_[next]);
    QTimer::singleShot(0, this, [this, next] { warm(next + 1); });
}

void AfterFirstFrame::drawOffScreen(Control control)
{
    window_.givePicturesWithin(control);
    window_.keepPicturesReadyWithin(control);
    QWidget* widget = window_.widget(control);
    const qreal scale = widget->devicePixelRatioF();
    QImage surface(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(scale);
    widget->render(&surface);
}
