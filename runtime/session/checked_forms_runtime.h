// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/clock_seeded_random.h"
#include "runtime/forms_runtime.h"
#include "runtime/session/control_states.h"
#include "runtime/session/spoken_changes.h"

#include <functional>
#include <optional>
#include <string_view>

// What every runtime answers alike, the window in memory's included: each
// property call checked against the control-call table
// before the toolkit sees it, the controls' states as the handlers set them
// (a toolkit holds widths rounded to pixels), what those changes say aloud,
// the clock-seeded random source, and whether a message box is open. A
// toolkit says only how a change that passed its check shows.
class CheckedFormsRuntime : public FormsRuntime {
public:
    const ControlStates& states() const { return states_; }
    SpokenChanges& spokenChanges() { return spoken_; }
    bool boxOpen() const { return boxOpen_; }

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
    void messageBox(std::u16string_view prompt) final;
    void end() override;

    // What the session does when a handler ends the program.
    void onEnd(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
    // The error report: a box like the message box, marked as an error.
    void showErrorReport(std::u16string_view text);
    // The open box's OK was given.
    void boxClosed() { boxOpen_ = false; }

    // Where the session has put the focus; none takes it from every control.
    virtual void showFocus(std::optional<Control> control) = 0;
    // Read out by a screen reader, whatever has the focus.
    virtual void announce(std::u16string_view text) = 0;

protected:
    explicit CheckedFormsRuntime(ClockReading clock);

    virtual void showCaption(Control label, std::u16string_view text) = 0;
    virtual void showVisible(Control control, bool visible) = 0;
    virtual void showEnabled(Control button, bool enabled) = 0;
    virtual void showWidth(Control shape, float twips) = 0;
    enum class BoxClosed : bool { Later, Already };
    // Modal, titled with the application title, one OK button. A toolkit
    // whose box holds the handler returns once it is closed; one that cannot
    // wait returns at once and calls boxClosed() when it is.
    virtual BoxClosed showBox(std::u16string_view text, bool error) = 0;

private:
    void openBox(std::u16string_view text, bool error);

    ControlStates states_;
    SpokenChanges spoken_;
    bool boxOpen_ = false;
    ClockReading clock_;
    ClockSeededRandom random_;
    std::function<void()> endProgram_;
};
