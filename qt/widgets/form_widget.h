// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/widgets/picture_holder.h"
#include "runtime/session/player_input.h"

#include <functional>

// The window Form1: a fixed client area with its background picture drawn at
// its own size from the top-left corner. It raises MouseMove where the
// pointer is over no control, and Unload when it is being closed.
//
// Every key pressed in it, on whichever control has the focus, comes out of
// keyPressed(): where the focus goes and what a key presses is the
// session's to say, not Qt's.
class FormWidget : public PictureHolder {
    Q_OBJECT

public:
    explicit FormWidget(QSize clientSize);

    // Who says whether the pointer could press a control now.
    void setPressable(std::function<bool(const QWidget&)> pressable) { pressable_ = std::move(pressable); }
    // What the pointer could press now, in a window that takes input, which
    // it does not while a modal box is open. Assistive technology presses
    // only such a control.
    static bool pressableNow(const QWidget& control);

signals:
    void mouseMoved();
    // Delivered before the window closes; the close goes on afterwards.
    void unloading();
    void keyPressed(Key key, bool autoRepeat);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    std::function<bool(const QWidget&)> pressable_;
};
