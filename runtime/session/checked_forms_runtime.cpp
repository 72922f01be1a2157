// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/session/checked_forms_runtime.h"

#include "runtime/control_calls.h"

// The random source keeps its zero state until the first reseedFromClock().
CheckedFormsRuntime::CheckedFormsRuntime(ClockReading clock) : clock_(clock) {}

// A handle here only names its control and carries no count, so release() has nothing to give
// back.
ControlHandle CheckedFormsRuntime::acquire(Control control)
{
    return {control};
}

void CheckedFormsRuntime::release(ControlHandle /*handle*/) {}

Status CheckedFormsRuntime::item(ControlHandle array, std::int16_t index, ControlHandle& element)
{
    // itemStatus has already found the element, so the dereference below only runs when one
    // exists.
    if (const Status status = itemStatus(array.control, index); status < 0) {
        return status;
    }
    element = acquire(*arrayElement(array.control, index));
    return 0;
}

Status CheckedFormsRuntime::writeCaption(ControlHandle label, std::u16string_view text)
{
    // A refused call returns before any state changes, so the stored states, the spoken changes
    // and the toolkit never see it.
    if (const Status status = callStatus(label.control, ControlMethod::CaptionWrite); status < 0) {
        return status;
    }
    states_[label.control].caption = text;
    // The state is stored first, so the spoken changes read the new caption; the toolkit is told
    // last.
    spoken_.captionWritten(states_, label.control);
    showCaption(label.control, text);
    return 0;
}

Status CheckedFormsRuntime::writeVisible(ControlHandle control, bool visible)
{
    if (const Status status = callStatus(control.control, ControlMethod::VisibleWrite); status < 0) {
        return status;
    }
    // Whether the control showed, containers included, is taken before the write, so the spoken
    // changes can compare before with after.
    const bool wasShown = states_.shows(control.control);
    states_[control.control].visible = visible;
    spoken_.visibleWritten(states_, control.control, wasShown);
    showVisible(control.control, visible);
    return 0;
}

Status CheckedFormsRuntime::writeEnabled(ControlHandle button, bool enabled)
{
    if (const Status status = callStatus(button.control, ControlMethod::EnabledWrite); status < 0) {
        return status;
    }
    states_[button.control].enabled = enabled;
    showEnabled(button.control, enabled);
    return 0;
}

Status CheckedFormsRuntime::readWidth(ControlHandle shape, float& twips)
{
    if (const Status status = callStatus(shape.control, ControlMethod::WidthRead); status < 0) {
        return status;
    }
    // The width comes from the stored twips as written, not from the toolkit's pixel-rounded
    // value.
    twips = states_[shape.control].widthTwips;
    return 0;
}

Status CheckedFormsRuntime::writeWidth(ControlHandle shape, float twips)
{
    if (const Status status = widthWriteStatus(shape.control, twips); status < 0) {
        return status;
    }
    // The old width is kept before it is overwritten, for the spoken changes.
    const float oldTwips = states_[shape.control].widthTwips;
    states_[shape.control].widthTwips = twips;
    spoken_.widthWritten(states_, shape.control, oldTwips);
    showWidth(shape.control, twips);
    return 0;
}

void CheckedFormsRuntime::reseedFromClock()
{
    // The clock is the one given to the constructor, so a test can fix the seed.
    random_.reseed(clock_());
}

float CheckedFormsRuntime::nextRandom()
{
    return random_.next();
}

void CheckedFormsRuntime::messageBox(std::u16string_view prompt)
{
    openBox(prompt, false);
}

void CheckedFormsRuntime::showErrorReport(std::u16string_view text)
{
    openBox(text, true);
}

void CheckedFormsRuntime::openBox(std::u16string_view text, bool error)
{
    // The box counts as open while showBox runs; a toolkit that returns Already clears this at
    // once, while Later leaves it until boxClosed().
    boxOpen_ = true;
    if (showBox(text, error) == BoxClosed::Already) {
        boxOpen_ = false;
    }
}

void CheckedFormsRuntime::end()
{
    // Does nothing until onEnd() has set what ending means.
    if (endProgram_) {
        endProgram_();
    }
}
