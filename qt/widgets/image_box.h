// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/widgets/picture_holder.h"

// A picture drawn on its container's surface at its own size; where it is
// transparent the container shows through. It takes the pointer: MouseMove
// while the pointer moves over it, Click for a left press and release on it.
// Tab reaches it; its keys go on to the window. Assistive technology's press
// activates it; what that stands for is up to whoever listens.
class ImageBox : public PictureHolder {
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent);

    // Assistive technology presses it this way.
    void activate() { emit activated(); }

signals:
    void mouseMoved();
    void clicked();
    void activated();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};
