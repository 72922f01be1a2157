// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/session/session.h"

#include "runtime/error_boundary.h"

namespace {

// The handlers get the decorator's runtime when it made one, else the checked one.
FormsRuntime& handlersRuntime(FormsRuntime& real, const std::unique_ptr<FormsRuntime>& decorated)
{
    return decorated ? *decorated : real;
}

} // namespace

// Members are initialised in declaration order. decorated_ precedes handlersRuntime_ in the class,
// so the reference binds to an already built pointer; swapping them in the header would bind it to
// an empty one.
Session::Session(const ApplicationDescription& application, CheckedFormsRuntime& real, const RuntimeDecorator& decorate)
    : application_(application),
      real_(real),
      decorated_(decorate ? decorate(real) : nullptr),
      handlersRuntime_(handlersRuntime(real, decorated_)),
      handlers_(application.makeHandlers()),
      reach_(application.layout)
{
    // Ends asked for by the runtime go through endProgram, so they too wait for an open box.
    real_.onEnd([this] { endProgram(0); });
}

void Session::load()
{
    if (!loaded_) {
        loaded_ = true;
        dispatch(application_.startupWindow, Event::Load);
        settle();
    }
}

bool Session::reachable(Control control) const
{
    return takesInput() && reach_.reachable(real_.states(), control);
}

// Over the bare window the move goes to the startup window, and only kinds with a PointerMove
// route get an event.
void Session::pointerMove(std::optional<Control> over)
{
    const Control control = over.value_or(application_.startupWindow);
    if (takesInput() && inputRoute(controlKind(control), PlayerInput::PointerMove)) {
        dispatch(control, Event::MouseMove);
        settle();
    }
}

// Unlike press, a click only needs the control to show and be enabled; it is not hit-tested, since
// the toolkit already found it under the pointer.
void Session::pointerClick(Control control)
{
    const ControlKind kind = controlKind(control);
    const std::optional<InputRoute> route = inputRoute(kind, PlayerInput::PointerClick);
    if (!takesInput() || !route || !real_.states().shows(control) || !real_.states()[control].enabled) {
        return;
    }
    // A button takes the focus as it is clicked; an image does not.
    if (kind == ControlKind::CommandButton) {
        // Set before the handler runs, so settle keeps it there if the button is still reachable
        // afterwards.
        focused_ = control;
    }
    dispatch(control, route->event);
    settle();
}

void Session::press(Control control)
{
    if (!reachable(control)) {
        return;
    }
    const std::optional<InputRoute> route = inputRoute(controlKind(control), PlayerInput::Press);
    if (!route) {
        return;
    }
    // The MouseMove handler may swap what lies at the centre. The press then goes to whatever
    // control of the same kind is there now. takesInput is checked again because that handler may
    // have opened a box or ended the program.
    if (route->atCentre) {
        dispatch(control, Event::MouseMove);
        const std::optional<Control> under = reach_.controlAt(real_.states(), reach_.centreOf(control));
        if (takesInput() && under && controlKind(*under) == controlKind(control)) {
            dispatch(*under, route->event);
        }
    } else {
        dispatch(control, route->event);
    }
    settle();
}

void Session::key(Key key, bool autoRepeat)
{
    const KeyMeaning meaning = keyMeaning(key, autoRepeat);
    if (!takesInput() || meaning == KeyMeaning::None) {
        return;
    }
    if (!focused_) {
        // A key where no control can take it is the window's own press.
        dispatch(application_.startupWindow, inputRoute(ControlKind::Form, PlayerInput::Press)->event);
        settle();
        return;
    }
    if (meaning == KeyMeaning::Press) {
        press(*focused_);
        return;
    }
    // Tab moves only the focus: no handler runs and nothing is announced. The focus becomes none
    // when nothing is reachable.
    focused_ = reach_.nextReachable(real_.states(), focused_, meaning == KeyMeaning::FocusNext);
    real_.showFocus(focused_);
}

void Session::focusTaken(std::optional<Control> control)
{
    // A focus the player could not reach is ignored, and the previous one stays.
    if (takesInput() && control && reach_.reachable(real_.states(), *control)) {
        focused_ = control;
    }
}

void Session::boxKey(Key key, bool autoRepeat)
{
    if (real_.boxOpen() && closesBox(key, autoRepeat)) {
        boxClosed();
    }
}

void Session::boxClosed()
{
    if (!real_.boxOpen()) {
        return;
    }
    real_.boxClosed();
    // An end deferred while the box was open runs now, with the status stored then. Otherwise
    // settle does the work it skipped while the box was open.
    if (endAfterBox_) {
        endProgram(exitStatus_);
        return;
    }
    settle();
}

void Session::closeWindow()
{
    if (takesInput()) {
        // If Unload opens a box, endProgram defers the end until the box closes.
        dispatch(application_.startupWindow, Event::Unload);
        endProgram(0);
    }
}

void Session::dispatch(Control control, Event event)
{
    if (hasEnded_) {
        return;
    }
    if (const std::optional<ErrorReport> error = handleWithinErrorBoundary(*handlers_, handlersRuntime_, control, event,
                                                                           {.index = controlRow(control).index})) {
        real_.showErrorReport(errorReportText(*error));
        // If the report leaves a box open, the end waits for boxClosed, keeping the error status.
        endProgram(kErrorExitStatus);
    }
}

void Session::settle()
{
    // While a box is open nothing settles; boxClosed calls this again once it shuts.
    if (hasEnded_ || real_.boxOpen()) {
        return;
    }
    focused_ = reach_.focusAfterHandler(real_.states(), focused_);
    real_.showFocus(focused_);
    // take drains the gathered parts, so each change is announced once.
    if (const std::u16string said = real_.spokenChanges().take(); !said.empty()) {
        real_.announce(said);
    }
}

// An end asked for while a box is open comes once it is closed, as on a
// toolkit whose box holds the handler.
void Session::endProgram(int exitStatus)
{
    if (hasEnded_) {
        return;
    }
    if (real_.boxOpen()) {
        endAfterBox_ = true;
        exitStatus_ = exitStatus;
        return;
    }
    // hasEnded_ is set before ended_ is called, so a later endProgram returns early and ended_
    // runs at most once. Clearing the spoken changes keeps anything queued from being announced
    // after the end.
    hasEnded_ = true;
    exitStatus_ = exitStatus;
    focused_.reset();
    real_.spokenChanges().clear();
    if (ended_) {
        ended_(exitStatus);
    }
}
