// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/session/spoken_changes.h"

#include "ui/accessible_texts.h"

#include <optional>
#include <string_view>

namespace {

// to_string yields only ASCII digits and '-', and each widens one-for-one to char16_t: -7 becomes
// u"-7".
std::u16string number(int value)
{
    std::u16string text;
    for (const char digit : std::to_string(value)) {
        text += static_cast<char16_t>(digit);
    }
    return text;
}

// Says no when either width maps to no reading, or when a width change stays within the same step.
bool readingChanged(Control control, float oldTwips, float newTwips)
{
    const std::optional<GaugeReading> before = gaugeReading(control, oldTwips);
    const std::optional<GaugeReading> after = gaugeReading(control, newTwips);
    return before && after && before->value != after->value;
}

} // namespace

// A gauge appends its reading as " value / steps". With a reading of 4 out of 5 steps the text is
// the name followed by " 4 / 5".
std::u16string spokenText(const ControlStates& states, Control control)
{
    const std::optional<AccessibleText> text = accessibleText(control);
    if (!text || text->name.empty()) {
        return states[control].caption;
    }
    std::u16string spoken(text->name);
    if (const std::optional<GaugeReading> reading = gaugeReading(control, states[control].widthTwips)) {
        spoken += u' ' + number(reading->value) + u" / " + number(reading->steps);
    }
    return spoken;
}

void SpokenChanges::addIfSpoken(const ControlStates& states, Control control)
{
    const std::optional<AccessibleText> text = accessibleText(control);
    // The control must show now. A change to a control that is itself hidden, or sits inside a
    // hidden container, is never spoken.
    if (text && text->spoken && states.shows(control)) {
        parts_.push_back(spokenText(states, control));
    }
}

void SpokenChanges::captionWritten(const ControlStates& states, Control control)
{
    addIfSpoken(states, control);
}

void SpokenChanges::visibleWritten(const ControlStates& states, Control control, bool wasShown)
{
    // Only a change from hidden to shown is spoken; hiding a control says nothing.
    if (!wasShown) {
        addIfSpoken(states, control);
    }
}

void SpokenChanges::widthWritten(const ControlStates& states, Control control, float oldTwips)
{
    if (readingChanged(control, oldTwips, states[control].widthTwips)) {
        addIfSpoken(states, control);
    }
}

// Parts "a" and "b" become "a b". The list is emptied, so a second take with no new changes
// returns an empty string.
std::u16string SpokenChanges::take()
{
    std::u16string said;
    for (const std::u16string& part : parts_) {
        if (!said.empty()) {
            said += u' ';
        }
        said += part;
    }
    parts_.clear();
    return said;
}
