// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/session/control_states.h"
#include "ui/window_description.h"

#include <optional>
#include <span>
#include <vector>

// Where the player's pointer and keyboard can reach, from the window
// description and the controls' states alone, the same on every runtime.
//
// A control is reachable when the pointer could press it now: it takes the
// focus, it shows, it is enabled, and at its centre it is the control in
// front. The keyboard reaches exactly those: Tab and Shift+Tab cycle
// through them in Tab order, and the focus never rests on another.
class PlayerReach {
public:
    struct Point {
        int x;
        int y;
    };

    explicit PlayerReach(std::span<const ControlLayout> layout);

    // The centre of a control, in twips from the window's top-left corner.
    Point centreOf(Control control) const;
    // The control the pointer finds at a point: in front, shown, one that
    // takes the pointer; the innermost within a container. None over the
    // bare window.
    std::optional<Control> controlAt(const ControlStates& states, Point point) const;
    bool reachable(const ControlStates& states, Control control) const;

    std::optional<Control> firstReachable(const ControlStates& states) const;
    // The next reachable control after `from` in Tab order, cycling round;
    // from the start when nothing has the focus.
    std::optional<Control> nextReachable(const ControlStates& states, std::optional<Control> from, bool forward) const;
    // Where the focus goes after a handler. It stays where it is while that
    // is reachable. When the handler took the focused control away, the
    // focus goes to what took its place under the pointer, so a lit title
    // button keeps it; else, as when nothing reachable had it, to the first
    // control the player can press next.
    std::optional<Control> focusAfterHandler(const ControlStates& states, std::optional<Control> focused) const;

private:
    struct Placed {
        Control control;
        Control container;
        TwipsRect rect;
    };
    std::optional<Control> frontAt(const ControlStates& states, Control container, Point point) const;

    // Front to back within each container, in window coordinates.
    std::vector<Placed> placed_;
    std::vector<Control> tabOrder_;
};
