// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/picture_holder.h"

#include <QPainter>

void PictureHolder::setPicture(QPixmap picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureHolder::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawPicture(painter);
}

void PictureHolder::drawPicture(QPainter& painter) const
{
    // Only a screen whose density the picture was not drawn for scales it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, picture_);
}
