// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "logic/game_state.h"
#include "logic/hand_round.h"
#include "logic/message_button.h"
#include "runtime/runtime_error.h"
#include "tests/support/memory_runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

// Lets failure messages name controls instead of printing their bytes.
inline void PrintTo(Control control, std::ostream* out)
{
    *out << controlName(control);
}

// The kind of runtime error that `action` raised, if any.
inline std::optional<ErrorKind> raisedError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.kind();
    }
    return std::nullopt;
}

// A loaded window in memory with helpers to click through a game.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() { Form_Load(state); }

    void clickMessage() { comMsg_Click(runtime, state); }

    // A throw whose roll is exactly `roll` (1..100): the random value is the
    // middle of the roll's interval, far from any rounding edge.
    void throwHand(Hand hand, int roll)
    {
        runtime.queueRandom((static_cast<float>(roll) - 0.5F) / 100.0F);
        handClick(runtime, state, hand);
    }

    void clickMessages(int count)
    {
        for (int i = 0; i < count; ++i) {
            clickMessage();
        }
    }

    bool handButtonsEnabled() const
    {
        return runtime.state(Control::gu0).enabled && runtime.state(Control::ty2).enabled
            && runtime.state(Control::pa1).enabled;
    }

    bool handButtonsDisabled() const
    {
        return !runtime.state(Control::gu0).enabled && !runtime.state(Control::ty2).enabled
            && !runtime.state(Control::pa1).enabled;
    }

    MemoryRuntime runtime;
    GameState state;
};
