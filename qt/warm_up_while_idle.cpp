// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/warm_up_while_idle.h"

#include "qt/window_gothic.h"

#include <QEvent>
#include <QImage>
#include <QTimer>

WarmUpWhileIdle::WarmUpWhileIdle(WindowBuilder& window, const WindowSettings& settings,
                                 std::span<const ControlLayout> layout, std::span<const Control> warmWhileIdle)
    : window_(window), settings_(settings), layout_(layout), warmWhileIdle_(warmWhileIdle)
{
    window_.form().installEventFilter(this);
}

bool WarmUpWhileIdle::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // The paint is under way; the next turn of the loop comes after it.
        QTimer::singleShot(0, this, &WarmUpWhileIdle::start);
    }
    return false;
}

void WarmUpWhileIdle::start()
{
    window_.form().removeEventFilter(this);
    window_.setWindowIcon();
    installWindowGothic(settings_, layout_);
    window_.decodePicturesAhead();
    QTimer::singleShot(0, this, [this] { warm(0); });
}

// One control a turn, so that input waits for one drawing at most.
void WarmUpWhileIdle::warm(std::size_t next)
{
    if (next == warmWhileIdle_.size()) {
        emit done();
        return;
    }
    drawOffScreen(warmWhileIdle_[next]);
    QTimer::singleShot(0, this, [this, next] { warm(next + 1); });
}

void WarmUpWhileIdle::drawOffScreen(Control control)
{
    window_.givePicturesWithin(control);
    window_.keepPicturesReadyWithin(control);
    QWidget* widget = window_.widget(control);
    const qreal scale = widget->devicePixelRatioF();
    QImage surface(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(scale);
    widget->render(&surface);
}
