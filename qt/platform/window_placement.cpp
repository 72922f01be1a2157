// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/platform/window_placement.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Where a framed window of `frame` size goes in a screen's available area:
// centred, and, should it be larger, with its title bar still on the area.
QPoint centredPlace(QRect available, QSize frame)
{
    const QPoint centred = available.topLeft()
        + QPoint((available.width() - frame.width()) / 2, (available.height() - frame.height()) / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void centre(QWidget& window)
{
    window.move(centredPlace(window.screen()->availableGeometry(), window.frameGeometry().size()));
}

// Centres the window again the first time it moves with a frame around it,
// then lets go.
class FrameCentring : public QObject {
    Q_OBJECT

public:
    explicit FrameCentring(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Move && window_.frameGeometry().size() != window_.size()) {
            window_.removeEventFilter(this);
            centre(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void showCentred(QWidget& window)
{
    centre(window);
    new FrameCentring(window);
    window.show();
}

#include "window_placement.moc"
