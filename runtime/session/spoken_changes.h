// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/session/control_states.h"

#include <string>
#include <vector>

// What one input of the player changed that must be read out whatever has
// the focus, in one wording for every runtime: the new line, each picture of
// a hand or a scene that shows, and each life gauge whose reading changed
// ("あい 4 / 5"), in the order the handlers made the changes. They are said
// together once the input has been answered and the focus has moved, so that
// reading the newly focused control cuts none of it off.
class SpokenChanges {
public:
    void captionWritten(const ControlStates& states, Control control);
    void visibleWritten(const ControlStates& states, Control control, bool wasShown);
    void widthWritten(const ControlStates& states, Control control, float oldTwips);
    // What was gathered since the last take, joined by spaces; empty when
    // nothing was.
    std::u16string take();
    void clear() { parts_.clear(); }

private:
    void addIfSpoken(const ControlStates& states, Control control);

    std::vector<std::u16string> parts_;
};

// How a spoken control is read: its name, a gauge's with its reading, or a
// nameless label's caption.
std::u16string spokenText(const ControlStates& states, Control control);
