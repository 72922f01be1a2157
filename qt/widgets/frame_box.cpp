// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/frame_box.h"

#include <QPainter>

namespace {

// Where the caption starts, from the frame's left edge, and the gap kept
// around it in the border line.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;

} // namespace

FrameBox::FrameBox(QWidget* parent, QString caption) : QWidget(parent), caption_(std::move(caption))
{
    setAutoFillBackground(true);
}

void FrameBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int edge = metrics.height() / 2;
    // Etched: a dark line with a light one one pixel down and right of it.
    const QRect border = rect().adjusted(0, edge, -2, -2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border);

    const QRect text(kCaptionLeft, 0, metrics.horizontalAdvance(caption_) + 2 * kCaptionGap, metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption_);
}
