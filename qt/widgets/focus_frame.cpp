// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/focus_frame.h"

#include "qt/widgets/player_keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

// A yellow band between two black lines shows on the green panel, the black
// dialogue line and the light title background alike.
constexpr int kBand = 2;
const QColor kEdge(0, 0, 0);
const QColor kBandColour(255, 214, 0);

void drawRing(QPainter& painter, QRect rect, int width, const QColor& colour)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.top(), width, rect.height(), colour);
    painter.fillRect(rect.right() - width + 1, rect.top(), width, rect.height(), colour);
}

} // namespace

bool showsFocusFrame(const QWidget& widget)
{
    // Qt sets this attribute when Tab moves the focus; its own styles draw
    // their focus marks only then, for the same reason.
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawFocusFrame(QPainter& painter, const QWidget& widget)
{
    const QRect outer = widget.rect();
    drawRing(painter, outer, 1, kEdge);
    drawRing(painter, outer.adjusted(1, 1, -1, -1), kBand, kBandColour);
    drawRing(painter, outer.adjusted(1 + kBand, 1 + kBand, -1 - kBand, -1 - kBand), 1, kEdge);
}

void noteKeyboardUse(QWidget& widget, const QEvent& event)
{
    if (event.type() != QEvent::KeyPress) {
        return;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    QWidget* window = widget.window();
    // Tab onto the only control there is moves no focus, so Qt would not
    // note it.
    if (keyMeaning(toKey(key), key.isAutoRepeat()) != KeyMeaning::None
        && !window->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        widget.update();
    }
}
