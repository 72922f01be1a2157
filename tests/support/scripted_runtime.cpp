// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/scripted_runtime.h"

// A later call replaces any pending failure. nthCall 0 means no failure, because countCall treats
// a zero counter as nothing pending.
void ScriptedRuntime::failCall(std::size_t nthCall, Status status)
{
    callsUntilFailure_ = nthCall;
    failure_ = status;
}

// Counts down once per counted call. With failCall(2, s), the first call goes 2→1 and passes, the
// second goes 1→0 and returns s, and later calls pass. acquire and nextRandom are never counted.
std::optional<Status> ScriptedRuntime::countCall()
{
    if (callsUntilFailure_ == 0) {
        return std::nullopt;
    }
    if (--callsUntilFailure_ == 0) {
        return failure_;
    }
    return std::nullopt;
}

template <typename Call>
Status ScriptedRuntime::unlessFailing(Call call)
{
    // On the chosen call the lambda never runs: the inner runtime is not reached, and a failed
    // writeVisible adds nothing to handlerRuns_.
    if (const auto failure = countCall()) {
        return *failure;
    }
    return call();
}

ControlHandle ScriptedRuntime::acquire(Control control)
{
    // Every handler that uses the window takes it first.
    if (control == Control::Form1) {
        // Starts an empty entry for this run; Visible writes append to the last entry.
        handlerRuns_.emplace_back();
    }
    return ForwardingRuntime::acquire(control);
}

Status ScriptedRuntime::item(ControlHandle array, std::int16_t index, ControlHandle& element)
{
    return unlessFailing([&] { return ForwardingRuntime::item(array, index, element); });
}

Status ScriptedRuntime::writeCaption(ControlHandle label, std::u16string_view text)
{
    return unlessFailing([&] { return ForwardingRuntime::writeCaption(label, text); });
}

Status ScriptedRuntime::writeVisible(ControlHandle control, bool visible)
{
    return unlessFailing([&] {
        // Visible writes made before any Form1 acquire have no entry and go unrecorded.
        if (!handlerRuns_.empty()) {
            handlerRuns_.back() += controlName(control.control);
            handlerRuns_.back() += visible ? '+' : '-';
        }
        return ForwardingRuntime::writeVisible(control, visible);
    });
}

Status ScriptedRuntime::writeEnabled(ControlHandle button, bool enabled)
{
    return unlessFailing([&] { return ForwardingRuntime::writeEnabled(button, enabled); });
}

Status ScriptedRuntime::readWidth(ControlHandle shape, float& twips)
{
    return unlessFailing([&] { return ForwardingRuntime::readWidth(shape, twips); });
}

Status ScriptedRuntime::writeWidth(ControlHandle shape, float twips)
{
    return unlessFailing([&] { return ForwardingRuntime::writeWidth(shape, twips); });
}

float ScriptedRuntime::nextRandom()
{
    // A set value is returned on every call and never used up; only an unset one falls through to
    // the inner runtime.
    return random_ ? *random_ : ForwardingRuntime::nextRandom();
}
