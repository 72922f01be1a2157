// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/window_builder.h"
#include "runtime/session/checked_forms_runtime.h"

// The runtime on Qt Widgets: the window built from the description, one
// widget per control, showing what the shared checks let through.
//
// Implemented, as every runtime answers:
//  [x] every control placed from the window description in pixels, with its
//      colours, font, caption, picture (the double-density file on dense
//      screens) and stacking; the property calls' statuses from the shared
//      control-call table;
//  [x] the player's input handed to the session as it is: the pointer over
//      the window or an image, clicks, and every key, wherever the focus is
//      (FormWidget::keyPressed); where the focus goes and what a key
//      presses is the session's;
//  [x] the focus shown where the session puts it; what a press changed read
//      out through an undrawn notification that Orca presents;
//  [x] assistive technology's press and focus only where the pointer could
//      press (the session's reach).
// Answers as only a desktop can:
//  [ ] the window frame and its close box are the window manager's; closing
//      runs the Unload handler before the window goes;
//  [ ] the message box is Qt's own, modal, holding the handler until it is
//      closed: its keys (Return, Space, Escape give OK) are Qt's;
//  [ ] the end of the program is left to whoever runs the event loop, and the
//      window taken away from outside ends it with the error status.
class QtFormsRuntime : public CheckedFormsRuntime {
public:
    QtFormsRuntime(const WindowSettings& settings, std::span<const ControlLayout> layout,
                   ClockReading clock = systemClockReading);

    const WindowBuilder& window() const { return window_; }
    WindowBuilder& window() { return window_; }

    void showFocus(std::optional<Control> control) override;
    void announce(std::u16string_view text) override;

private:
    void showCaption(Control label, std::u16string_view text) override;
    void showVisible(Control control, bool visible) override;
    void showEnabled(Control button, bool enabled) override;
    void showWidth(Control shape, float twips) override;
    BoxClosed showBox(std::u16string_view text, bool error) override;

    WindowBuilder window_;
    std::u16string_view title_;
};
