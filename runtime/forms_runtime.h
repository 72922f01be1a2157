// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <cstdint>
#include <string_view>

// Result of one control call: negative is a failure, zero and positive go on.
using Status = std::int32_t;

// A counted reference to one control of the window, handed out by the
// accessor and given back with release().
struct ControlHandle {
    Control control;
};

// The one door through which the game reaches the toolkit: the window's
// controls, the random source, the message box and the end of the program.
//
// A handler's round trip through it, for one statement such as
// `tLife(1).Width = Shape1.Width / 5 * tLifeCount`:
//   acquire(tLifeArray), item(.., 1, element), acquire(Shape1),
//   readWidth(Shape1), writeWidth(element), then release of all three.
// Every call that returns a Status is tested at once by the caller
// (ControlRef); the runtime itself never throws.
class FormsRuntime {
public:
    virtual ~FormsRuntime() = default;

    virtual ControlHandle acquire(Control control) = 0;
    virtual void release(ControlHandle handle) = 0;
    virtual Status item(ControlHandle array, std::int16_t index, ControlHandle& element) = 0;

    virtual Status writeCaption(ControlHandle label, std::u16string_view text) = 0;
    virtual Status writeVisible(ControlHandle control, bool visible) = 0;
    virtual Status writeEnabled(ControlHandle button, bool enabled) = 0;
    virtual Status readWidth(ControlHandle shape, float& twips) = 0;
    virtual Status writeWidth(ControlHandle shape, float twips) = 0;

    virtual void reseedFromClock() = 0;
    // Next value r of the sequence, 0 <= r < 1.
    virtual float nextRandom() = 0;

    // Modal, OK only, titled with the application title; returns when closed.
    virtual void messageBox(std::u16string_view prompt) = 0;
    // Ends the program at once, without the window's Unload event.
    virtual void end() = 0;
};
