// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/form_widget.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

// A thin fixed frame with a title bar and a close box, nothing to minimise
// or maximise with.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

FormWidget::FormWidget(QSize clientSize) : QWidget(nullptr, kFrame)
{
    setFixedSize(clientSize);
    setMouseTracking(true);
}

void FormWidget::setPicture(QPixmap background)
{
    background_ = std::move(background);
    update();
}

void FormWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Only a screen whose density the picture was not drawn for scales it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, background_);
}

void FormWidget::mouseMoveEvent(QMouseEvent* /*event*/)
{
    emit mouseMoved();
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    emit unloading();
    event->accept();
}
