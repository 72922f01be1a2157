// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

// The window Form1: a fixed client area with its background picture drawn at
// its own size from the top-left corner. It raises MouseMove where the
// pointer is over no control, and Unload when it is being closed. The
// background is given once the window is built, so that it is decoded only
// when needed.
class FormWidget : public QWidget {
    Q_OBJECT

public:
    explicit FormWidget(QSize clientSize);

    void setPicture(QPixmap background);
    const QPixmap& picture() const { return background_; }

signals:
    void mouseMoved();
    // Delivered before the window closes; the close goes on afterwards.
    void unloading();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPixmap background_;
};
