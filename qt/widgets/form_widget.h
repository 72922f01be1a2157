// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

// The window Form1: a fixed client area with its background picture drawn at
// its own size from the top-left corner. It raises MouseMove where the
// pointer is over no control, and Unload when it is being closed.
class FormWidget : public QWidget {
    Q_OBJECT

public:
    FormWidget(QSize clientSize, QPixmap background);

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
