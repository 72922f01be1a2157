// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/picture_box.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent, QPixmap picture) : QWidget(parent), picture_(std::move(picture))
{
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}
