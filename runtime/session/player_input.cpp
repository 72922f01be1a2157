// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/session/player_input.h"

#include <array>

namespace {

using enum ControlKind;
using enum PlayerInput;

// clang-format off
constexpr std::array kRoutes = {
//  kind            input           event               at centre
    InputRoute{Form,          PointerMove,  Event::MouseMove, false},
    InputRoute{Form,          Press,        Event::MouseMove, false},
    InputRoute{Image,         PointerMove,  Event::MouseMove, false},
    InputRoute{Image,         PointerClick, Event::Click,     false},
    InputRoute{Image,         Press,        Event::Click,     true},
    InputRoute{CommandButton, PointerClick, Event::Click,     false},
    InputRoute{CommandButton, Press,        Event::Click,     false},
};
// clang-format on

} // namespace

// Searches linearly and returns the first matching row; a pair with no row, such as a Shape being
// clicked, gives no event.
std::optional<InputRoute> inputRoute(ControlKind kind, PlayerInput input)
{
    for (const InputRoute& route : kRoutes) {
        if (route.kind == kind && route.input == input) {
            return route;
        }
    }
    return std::nullopt;
}

bool takesFocus(ControlKind kind)
{
    // Only command buttons and images take the focus.
    return kind == CommandButton || kind == Image;
}

bool takesPointer(ControlKind kind)
{
    // Only shapes let the pointer through; every other kind takes it.
    return kind != Shape;
}

KeyMeaning keyMeaning(Key key, bool autoRepeat)
{
    switch (key) {
    case Key::Tab:
        return KeyMeaning::FocusNext;
    case Key::BackTab:
        return KeyMeaning::FocusPrevious;
    case Key::Space:
    case Key::Return:
        // Space and Return give one press per key down; auto-repeats give nothing.
        return autoRepeat ? KeyMeaning::None : KeyMeaning::Press;
    // Escape does nothing here; it acts only through closesBox().
    case Key::Escape:
    case Key::Other:
        return KeyMeaning::None;
    }
    // Reached only by a value outside the enumerators.
    return KeyMeaning::None;
}

bool closesBox(Key key, bool autoRepeat)
{
    // Escape closes the box even though keyMeaning() ignores it; a repeated key closes nothing.
    return !autoRepeat && (key == Key::Return || key == Key::Space || key == Key::Escape);
}
