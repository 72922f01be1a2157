// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/widgets/picture_holder.h"

// The window Form1: a fixed client area with its background picture drawn at
// its own size from the top-left corner. It raises MouseMove where the
// pointer is over no control, and Unload when it is being closed.
//
// The keyboard reaches only the controls the pointer could press now: shown,
// enabled, and not covered by another control at their centre. Tab and
// Shift+Tab move among them in focus-chain order; a key pressed while none
// of them is there is reported by bareKeyPressed().
class FormWidget : public PictureHolder {
    Q_OBJECT

public:
    explicit FormWidget(QSize clientSize);

    bool reachesByKeyboard(const QWidget* control) const;
    // What the pointer could press now: a control the keyboard reaches, in a
    // window that takes input, which it does not while a modal box is open.
    // Assistive technology presses only such a control.
    static bool pressableNow(const QWidget& control);
    // Puts the focus on the first reachable control in focus-chain order, or
    // takes it from every control when none is reachable.
    void focusFirstReachable();
    // Puts the focus on the control that now lies where `lost` was, when it
    // is reachable, as when one look of a title button takes the other's
    // place under the pointer; else as focusFirstReachable().
    void focusInPlaceOf(const QWidget& lost);

signals:
    void mouseMoved();
    // Delivered before the window closes; the close goes on afterwards.
    void unloading();
    void bareKeyPressed();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};
