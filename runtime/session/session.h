// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/application_description.h"
#include "runtime/error_report.h"
#include "runtime/session/checked_forms_runtime.h"
#include "runtime/session/player_input.h"
#include "runtime/session/player_reach.h"

#include <functional>
#include <memory>
#include <optional>

// Wraps the runtime that the handlers see; tests put a runtime of their own
// in front of the real one to set the random source or fail a call.
using RuntimeDecorator = std::function<std::unique_ptr<FormsRuntime>(FormsRuntime& real)>;

// One run of the application, the same on every toolkit. A toolkit's runtime
// hands it the player's input, already turned into the session's terms (the
// control under the pointer, a key, the focus it moved itself), and shows
// what comes back through the runtime's calls.
//
// The round trip of one input:
//   1. pointerClick(gu0): the click focuses the button, then its Click
//      handler runs within the error boundary, with the element's Index;
//   2. the handler's property calls reach the runtime, which checks them,
//      keeps the states, gathers what they say aloud and shows them;
//   3. afterwards the focus settles where the player can reach
//      (PlayerReach::focusAfterHandler), the runtime shows it, and what the
//      handler changed is announced in one go.
// An error that leaves a handler is reported in a box, then the program ends
// with the error status. Once it has ended no handler runs any more; while a
// box is open no input reaches one, and the rest waits for the box.
class Session {
public:
    Session(const ApplicationDescription& application, CheckedFormsRuntime& real,
            const RuntimeDecorator& decorate = {});

    // Runs the window's Load handler; once only, before the window shows.
    void load();

    // The pointer over a control, or over the bare window.
    void pointerMove(std::optional<Control> over);
    void pointerClick(Control control);
    // Space or Return on the control, or assistive technology's press; only
    // where the pointer could press it now.
    void press(Control control);
    // A key for the control with the focus.
    void key(Key key, bool autoRepeat);
    // The toolkit moved the focus itself: a screen reader, say.
    void focusTaken(std::optional<Control> control);

    // A key or the OK button for the open message box.
    void boxKey(Key key, bool autoRepeat);
    void boxClosed();
    // The window's close box: its Unload handler, and the window goes.
    void closeWindow();
    // The window was taken away from outside the program: it ends with the
    // error status.
    void abandon() { endProgram(kErrorExitStatus); }

    // The program has ended, with this status; called once.
    void onEnded(std::function<void(int exitStatus)> ended) { ended_ = std::move(ended); }
    bool hasEnded() const { return hasEnded_; }
    int exitStatus() const { return exitStatus_; }
    std::optional<Control> focused() const { return focused_; }
    const PlayerReach& reach() const { return reach_; }
    bool reachable(Control control) const;

private:
    bool takesInput() const { return !hasEnded_ && !real_.boxOpen(); }
    void dispatch(Control control, Event event);
    void settle();
    void endProgram(int exitStatus);

    ApplicationDescription application_;
    CheckedFormsRuntime& real_;
    std::unique_ptr<FormsRuntime> decorated_;
    FormsRuntime& handlersRuntime_;
    std::unique_ptr<EventHandlers> handlers_;
    PlayerReach reach_;
    std::optional<Control> focused_;
    std::function<void(int)> ended_;
    bool loaded_ = false;
    bool hasEnded_ = false;
    bool endAfterBox_ = false;
    int exitStatus_ = 0;
};
