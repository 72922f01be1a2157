// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/shape_box.h"

#include <QAccessible>
#include <QPainter>

ShapeBox::ShapeBox(QWidget* parent, std::optional<QColor> back, std::optional<QColor> fill)
    : QWidget(parent), back_(back), fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect inside = rect();
    for (const std::optional<QColor>& layer : {back_, fill_}) {
        if (layer) {
            painter.fillRect(inside, *layer);
        }
    }
    // Four strips rather than a pen, so the border stays one pixel on the
    // inner edge at every scale factor.
    const QColor border = palette().color(QPalette::WindowText);
    const int right = inside.width() - 1;
    const int bottom = inside.height() - 1;
    painter.fillRect(0, 0, inside.width(), 1, border);
    painter.fillRect(0, bottom, inside.width(), 1, border);
    painter.fillRect(0, 0, 1, inside.height(), border);
    painter.fillRect(right, 0, 1, inside.height(), border);
}

bool ShapeBox::setReading(int value, int maximum)
{
    const bool changed = value != value_ || maximum != maximum_;
    value_ = value;
    maximum_ = maximum;
    if (changed) {
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
    return changed;
}
