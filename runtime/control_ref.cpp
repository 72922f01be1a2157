// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/control_ref.h"

#include "runtime/checked_arithmetic.h"
#include "runtime/runtime_error.h"

namespace {

// The flags are cleared before the status test, so they are cleared even when the test throws.
void afterCall(Status status, ControlHandle handle, ControlMethod method)
{
    clearFloatingPointFlags();
    checkStatus(status, handle.control, method);
}

} // namespace

ControlRef::ControlRef(FormsRuntime& runtime, ControlHandle handle) : runtime_(runtime), handle_(handle) {}

// Runs on normal exit and while an error unwinds the statement, so every acquired handle is
// released exactly once.
ControlRef::~ControlRef()
{
    runtime_.release(handle_);
}

// The element handle starts as the array's own and is only replaced on success; on failure
// afterCall throws before the return, so no reference to it is made.
ControlRef ControlRef::item(std::int16_t index) const
{
    ControlHandle element{handle_.control};
    const Status status = runtime_.item(handle_, index, element);
    afterCall(status, handle_, ControlMethod::Item);
    return {runtime_, element};
}

void ControlRef::setCaption(std::u16string_view text) const
{
    afterCall(runtime_.writeCaption(handle_, text), handle_, ControlMethod::CaptionWrite);
}

void ControlRef::setVisible(bool visible) const
{
    afterCall(runtime_.writeVisible(handle_, visible), handle_, ControlMethod::VisibleWrite);
}

void ControlRef::setEnabled(bool enabled) const
{
    afterCall(runtime_.writeEnabled(handle_, enabled), handle_, ControlMethod::EnabledWrite);
}

// The width is returned only when the read passed its test; a failed read throws instead.
float ControlRef::width() const
{
    float twips = 0.0F;
    afterCall(runtime_.readWidth(handle_, twips), handle_, ControlMethod::WidthRead);
    return twips;
}

void ControlRef::setWidth(float twips) const
{
    afterCall(runtime_.writeWidth(handle_, twips), handle_, ControlMethod::WidthWrite);
}

// Form1 is acquired when the reference is made and released in the destructor, so it is held for
// the handler's whole run.
FormRef::FormRef(FormsRuntime& runtime) : runtime_(runtime), self_(runtime.acquire(Control::Form1)) {}

FormRef::~FormRef()
{
    runtime_.release(self_);
}

// Each call acquires anew; the returned reference releases that handle when it dies.
ControlRef FormRef::control(Control control) const
{
    return {runtime_, runtime_.acquire(control)};
}
