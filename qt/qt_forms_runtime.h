// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/window_builder.h"
#include "runtime/checked_forms_runtime.h"

#include <QMessageBox>

#include <functional>

// The runtime on Qt Widgets: the built window's controls behind the checked
// property calls; the message box titled with the window caption; and the
// end of the program, which it leaves to whoever runs the event loop.
class QtFormsRuntime : public CheckedFormsRuntime {
public:
    QtFormsRuntime(const WindowSettings& settings, std::span<const ControlLayout> layout,
                   std::function<void()> endProgram, ClockReading clock = systemClockReading);

    const WindowBuilder& window() const { return window_; }
    WindowBuilder& window() { return window_; }
    // A modal box titled with the window caption, with one OK button.
    void showBox(QMessageBox::Icon icon, std::u16string_view text) const;
    void messageBox(std::u16string_view prompt) override;
    void end() override;

private:
    void showCaption(Control label, std::u16string_view text) override;
    void showVisible(Control control, bool visible) override;
    void showEnabled(Control button, bool enabled) override;
    void showWidth(Control shape, float twips) override;

    WindowBuilder window_;
    std::u16string_view title_;
    std::function<void()> endProgram_;
};
