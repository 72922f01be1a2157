// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/form_window.h"

#include "app/mouse_event_args.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A thin fixed frame with a title bar and a close box, nothing to minimise
// or maximise with.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

FormWindow::FormWindow(QSize clientSize, QPixmap background)
    : QWidget(nullptr, kFrame), background_(std::move(background))
{
    setFixedSize(clientSize);
    setMouseTracking(true);
}

void FormWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(mouseEventArgs(*event));
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    emit unloading();
    event->accept();
}
