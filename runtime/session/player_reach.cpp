// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/session/player_reach.h"

#include "runtime/session/player_input.h"
#include "ui/control_order.h"

#include <algorithm>
#include <cstddef>

namespace {

// Half-open test, so controls that share an edge never both claim it: a rect with left 100 and
// width 50 holds x from 100 to 149, and x = 150 falls to its neighbour.
bool contains(const TwipsRect& rect, PlayerReach::Point point)
{
    return point.x >= rect.left && point.x < rect.left + rect.width && point.y >= rect.top
        && point.y < rect.top + rect.height;
}

} // namespace

// Each control's rect is stored in window coordinates. Entries are pushed in frontToBack order, so
// a forward scan of placed_ meets the front control first.
PlayerReach::PlayerReach(std::span<const ControlLayout> layout) : tabOrder_(tabOrder(layout))
{
    // Linear search whose result is dereferenced without a check. Every control that frontToBack
    // yields, and every container on its chain, must therefore have a row in the layout.
    const auto geometry = [layout](Control control) {
        return std::find_if(layout.begin(), layout.end(),
                            [control](const ControlLayout& row) { return row.control == control; })
            ->geometry;
    };
    for (const Control control : frontToBack(layout)) {
        TwipsRect rect = geometry(control);
        // Only left and top move; width and height stay as laid out. Example: a control at left
        // 120 in a frame at left 600 that sits on Form1 ends at left 720.
        for (Control outer = controlRow(control).container; outer != Control::Form1;
             outer = controlRow(outer).container) {
            rect.left += geometry(outer).left;
            rect.top += geometry(outer).top;
        }
        placed_.push_back({control, controlRow(control).container, rect});
    }
}

// Integer halves round down: a rect at left 720 with width 75 has its centre at x 757. A control
// with no placed entry gets {0, 0}, the window's top-left corner.
PlayerReach::Point PlayerReach::centreOf(Control control) const
{
    for (const Placed& each : placed_) {
        if (each.control == control) {
            return {each.rect.left + each.rect.width / 2, each.rect.top + each.rect.height / 2};
        }
    }
    return {0, 0};
}

// Takes the first hit in front-to-back order among the container's direct children, then recurses
// into that hit for an inner one and falls back to the hit itself. Only a control's own visible
// flag is read. A control inside a hidden container is still never found, because the recursion
// only enters containers that passed the test.
std::optional<Control> PlayerReach::frontAt(const ControlStates& states, Control container, Point point) const
{
    for (const Placed& each : placed_) {
        if (each.container != container || !states[each.control].visible || !takesPointer(controlKind(each.control))
            || !contains(each.rect, point)) {
            continue;
        }
        return frontAt(states, each.control, point).value_or(each.control);
    }
    return std::nullopt;
}

std::optional<Control> PlayerReach::controlAt(const ControlStates& states, Point point) const
{
    return frontAt(states, Control::Form1, point);
}

// The last test hit-tests the control's own centre. A control that shows and is enabled, but is
// covered there by another control that takes the pointer, is not reachable.
bool PlayerReach::reachable(const ControlStates& states, Control control) const
{
    return takesFocus(controlKind(control)) && states.shows(control) && states[control].enabled
        && controlAt(states, centreOf(control)) == control;
}

std::optional<Control> PlayerReach::firstReachable(const ControlStates& states) const
{
    return nextReachable(states, std::nullopt, true);
}

std::optional<Control> PlayerReach::nextReachable(const ControlStates& states, std::optional<Control> from,
                                                  bool forward) const
{
    // An empty Tab order leaves size at 0. The loop below then never runs, so the modulo never
    // divides by zero and the result is none.
    const auto size = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const auto found = from ? std::find(tabOrder_.begin(), tabOrder_.end(), *from) : tabOrder_.end();
    // Before the first when nothing is focused, so that forward starts there.
    const std::ptrdiff_t start = found == tabOrder_.end() ? (forward ? size - 1 : 0) : found - tabOrder_.begin();
    for (std::ptrdiff_t step = 1; step <= size; ++step) {
        // The double modulo keeps a negative sum in range. Example: size 4, start 0, backward step
        // 1 gives -1 % 4 = -1, then (-1 + 4) % 4 = 3. Step == size lands back on start, so a lone
        // reachable control keeps the focus.
        const std::ptrdiff_t at = ((start + (forward ? step : -step)) % size + size) % size;
        if (reachable(states, tabOrder_[static_cast<std::size_t>(at)])) {
            return tabOrder_[static_cast<std::size_t>(at)];
        }
    }
    return std::nullopt;
}

// The successor is found by hit-testing the old control's centre. centreOf reads the fixed layout,
// so this still works once the old control is hidden or disabled.
std::optional<Control> PlayerReach::focusAfterHandler(const ControlStates& states, std::optional<Control> focused) const
{
    if (focused && reachable(states, *focused)) {
        return focused;
    }
    if (focused) {
        const std::optional<Control> successor = controlAt(states, centreOf(*focused));
        if (successor && reachable(states, *successor)) {
            return successor;
        }
    }
    return firstReachable(states);
}
