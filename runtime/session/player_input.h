// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/event.h"
#include "ui/control_set.h"

#include <cstdint>
#include <optional>

// What a player does, as every runtime hands it on: the pointer moving over
// a control or clicking it, and a press by key or by assistive technology.
enum class PlayerInput : std::uint8_t { PointerMove, PointerClick, Press };

// Which input of which kind of control becomes which event. A press of an
// image goes to its centre, as the pointer would: moving there, then
// clicking whichever image that move has put there. A press where no
// control has the focus counts as the pointer moving over the bare window,
// so that the title buttons come back for a keyboard player as they do for
// the pointer. The other kinds raise no event the game could handle.
struct InputRoute {
    ControlKind kind;
    PlayerInput input;
    Event event;
    bool atCentre;
};
std::optional<InputRoute> inputRoute(ControlKind kind, PlayerInput input);

// Only what the player can press takes the focus.
bool takesFocus(ControlKind kind);
// A shape lets the pointer through to what lies under it.
bool takesPointer(ControlKind kind);

// The keys the game answers; every other key is stray and does nothing.
enum class Key : std::uint8_t { Tab, BackTab, Space, Return, Escape, Other };
enum class KeyMeaning : std::uint8_t { None, FocusNext, FocusPrevious, Press };
// A held key repeats nothing: one press per key down.
KeyMeaning keyMeaning(Key key, bool autoRepeat);
// The message box has one button, OK, which Return, Space and Escape all
// give, wherever on the box the pointer last clicked.
bool closesBox(Key key, bool autoRepeat);
