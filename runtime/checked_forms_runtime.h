// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/clock_seeded_random.h"
#include "runtime/forms_runtime.h"

#include <vector>

// What every toolkit's runtime answers alike: counted references, each
// property call checked against the control-call table before the toolkit
// sees it, widths kept in twips as written (a toolkit holds them rounded to
// pixels), and the clock-seeded random source. A toolkit says only how a
// change that passed its check shows.
class CheckedFormsRuntime : public FormsRuntime {
public:
    ControlHandle acquire(Control control) final;
    void release(ControlHandle handle) final;
    Status item(ControlHandle array, std::int16_t index, ControlHandle& element) final;
    Status writeCaption(ControlHandle label, std::u16string_view text) final;
    Status writeVisible(ControlHandle control, bool visible) final;
    Status writeEnabled(ControlHandle button, bool enabled) final;
    Status readWidth(ControlHandle shape, float& twips) final;
    Status writeWidth(ControlHandle shape, float twips) final;
    void reseedFromClock() final;
    float nextRandom() final;

protected:
    explicit CheckedFormsRuntime(ClockReading clock);

    virtual void showCaption(Control label, std::u16string_view text) = 0;
    virtual void showVisible(Control control, bool visible) = 0;
    virtual void showEnabled(Control button, bool enabled) = 0;
    virtual void showWidth(Control shape, float twips) = 0;

private:
    std::vector<float> widthsTwips_;
    ClockReading clock_;
    ClockSeededRandom random_;
};
