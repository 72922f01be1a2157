// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/forwarding_runtime.h"

// Counts each handle given out before forwarding, so liveReferences() rises by one per acquire
// whatever the inner runtime returns.
ControlHandle ForwardingRuntime::acquire(Control control)
{
    ++liveReferences_;
    return inner_.acquire(control);
}

void ForwardingRuntime::release(ControlHandle handle)
{
    // Decrements with no floor before forwarding: a release without a matching acquire leaves the
    // count below zero, where a test can see it.
    --liveReferences_;
    inner_.release(handle);
}

Status ForwardingRuntime::item(ControlHandle array, std::int16_t index, ControlHandle& element)
{
    const Status status = inner_.item(array, index, element);
    // Only a call with a non-negative status hands out an element, so only then is a reference
    // counted; a failed lookup leaves the count as it was.
    if (status >= 0) {
        ++liveReferences_;
    }
    return status;
}

// The calls from here on pass straight through and never touch the count.
Status ForwardingRuntime::writeCaption(ControlHandle label, std::u16string_view text)
{
    return inner_.writeCaption(label, text);
}

Status ForwardingRuntime::writeVisible(ControlHandle control, bool visible)
{
    return inner_.writeVisible(control, visible);
}

Status ForwardingRuntime::writeEnabled(ControlHandle button, bool enabled)
{
    return inner_.writeEnabled(button, enabled);
}

Status ForwardingRuntime::readWidth(ControlHandle shape, float& twips)
{
    return inner_.readWidth(shape, twips);
}

Status ForwardingRuntime::writeWidth(ControlHandle shape, float twips)
{
    return inner_.writeWidth(shape, twips);
}

void ForwardingRuntime::reseedFromClock()
{
    inner_.reseedFromClock();
}

float ForwardingRuntime::nextRandom()
{
    return inner_.nextRandom();
}

void ForwardingRuntime::messageBox(std::u16string_view prompt)
{
    inner_.messageBox(prompt);
}

void ForwardingRuntime::end()
{
    inner_.end();
}
