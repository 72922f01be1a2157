// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/window_builder.h"
#include "runtime/clock_seeded_random.h"
#include "runtime/forms_runtime.h"

#include <QMessageBox>

#include <functional>
#include <vector>

// The runtime on Qt Widgets: the built window's controls behind the property
// operations, each returning a status; the random source reseeded from the
// clock it is given; the
// message box titled with the window caption; and the end of the program,
// which it leaves to whoever runs the event loop.
class QtFormsRuntime : public FormsRuntime {
public:
    QtFormsRuntime(const WindowSettings& settings, std::span<const ControlLayout> layout,
                   std::function<void()> endProgram, ClockReading clock = systemClockReading);

    const WindowBuilder& window() const { return window_; }
    WindowBuilder& window() { return window_; }
    // A modal box titled with the window caption, with one OK button.
    void showBox(QMessageBox::Icon icon, std::u16string_view text) const;
    // Counted references given out and not yet given back.
    int liveReferences() const { return liveReferences_; }

    ControlHandle acquire(Control control) override;
    void release(ControlHandle handle) override;
    Status item(ControlHandle array, std::int16_t index, ControlHandle& element) override;
    Status writeCaption(ControlHandle label, std::u16string_view text) override;
    Status writeVisible(ControlHandle control, bool visible) override;
    Status writeEnabled(ControlHandle button, bool enabled) override;
    Status readWidth(ControlHandle shape, float& twips) override;
    Status writeWidth(ControlHandle shape, float twips) override;
    void reseedFromClock() override;
    float nextRandom() override;
    void messageBox(std::u16string_view prompt) override;
    void end() override;

private:
    WindowBuilder window_;
    std::u16string_view title_;
    std::function<void()> endProgram_;
    // Widths in twips as last written; the widgets hold them rounded to pixels.
    std::vector<float> widthsTwips_;
    int liveReferences_ = 0;
    ClockReading clock_;
    ClockSeededRandom random_;
};
