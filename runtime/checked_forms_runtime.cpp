// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/checked_forms_runtime.h"

#include "runtime/control_calls.h"

#include <cstddef>

CheckedFormsRuntime::CheckedFormsRuntime(ClockReading clock) : clock_(clock)
{
    // Each control's start width is copied here, indexed by its Control number in controlSet
    // order, so readWidth returns any width written since then rather than the set's constant.
    for (const ControlRow& row : controlSet()) {
        widthsTwips_.push_back(row.widthTwips);
    }
}

ControlHandle CheckedFormsRuntime::acquire(Control control)
{
    // A handle carries only the control; nothing is held, which is why release does nothing.
    return {control};
}

void CheckedFormsRuntime::release(ControlHandle /*handle*/) {}

Status CheckedFormsRuntime::item(ControlHandle array, std::int16_t index, ControlHandle& element)
{
    // A negative status from itemStatus is returned as is and element is left untouched; any other
    // status goes on, and the call returns 0.
    if (const Status status = itemStatus(array.control, index); status < 0) {
        return status;
    }
    element = acquire(*arrayElement(array.control, index));
    return 0;
}

Status CheckedFormsRuntime::writeCaption(ControlHandle label, std::u16string_view text)
{
    // Each write first asks callStatus whether the control takes this method; on a negative status
    // nothing is shown.
    if (const Status status = callStatus(label.control, ControlMethod::CaptionWrite); status < 0) {
        return status;
    }
    showCaption(label.control, text);
    return 0;
}

Status CheckedFormsRuntime::writeVisible(ControlHandle control, bool visible)
{
    if (const Status status = callStatus(control.control, ControlMethod::VisibleWrite); status < 0) {
        return status;
    }
    showVisible(control.control, visible);
    return 0;
}

Status CheckedFormsRuntime::writeEnabled(ControlHandle button, bool enabled)
{
    if (const Status status = callStatus(button.control, ControlMethod::EnabledWrite); status < 0) {
        return status;
    }
    showEnabled(button.control, enabled);
    return 0;
}

Status CheckedFormsRuntime::readWidth(ControlHandle shape, float& twips)
{
    if (const Status status = callStatus(shape.control, ControlMethod::WidthRead); status < 0) {
        return status;
    }
    twips = widthsTwips_.at(static_cast<std::size_t>(shape.control));
    return 0;
}

Status CheckedFormsRuntime::writeWidth(ControlHandle shape, float twips)
{
    // widthWriteStatus sees the new value as well, so a width it rejects is neither stored nor
    // shown; storing it before showWidth lets a later readWidth return it.
    if (const Status status = widthWriteStatus(shape.control, twips); status < 0) {
        return status;
    }
    widthsTwips_.at(static_cast<std::size_t>(shape.control)) = twips;
    showWidth(shape.control, twips);
    return 0;
}

void CheckedFormsRuntime::reseedFromClock()
{
    // Seeds the generator from the clock reading given to the constructor.
    random_.reseed(clock_());
}

float CheckedFormsRuntime::nextRandom()
{
    return random_.next();
}
