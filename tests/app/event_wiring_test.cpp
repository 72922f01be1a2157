// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/event_wiring.h"
#include "tests/support/memory_runtime.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>

namespace {

using enum Control;

// Checks every control against four events both ways: a wired pair with no handler fails, and so
// does an unwired pair that has one.
TEST(EventWiring, OnlyTheWiredEventsHaveHandlers)
{
    const std::set<std::pair<Control, Event>> wired = {
        {Form1, Event::Load},   {Form1, Event::Unload},     {Form1, Event::MouseMove}, {Image1, Event::MouseMove},
        {Image2, Event::Click}, {Image3, Event::MouseMove}, {Image4, Event::Click},    {comMsg, Event::Click},
        {gu0, Event::Click},    {pa1, Event::Click},        {ty2, Event::Click},
    };
    for (const ControlRow& row : controlSet()) {
        for (Event event : {Event::Load, Event::Unload, Event::MouseMove, Event::Click}) {
            EXPECT_EQ(findHandler(row.control, event) != nullptr, wired.contains({row.control, event}))
                << row.name << " event " << static_cast<int>(event);
        }
    }
}

TEST(EventWiring, HandButtonsPlayTheirOwnHandWhateverIndexArrives)
{
    struct Case {
        Control button;
        Control playerPicture;
    };
    for (const Case& c : {Case{gu0, picGu}, Case{ty2, picTyo}, Case{pa1, picPa}}) {
        // -7 and the values 0 to 2 cover every index, so a handler that chose the hand by index
        // would show the wrong picture for at least one case.
        for (std::int16_t index : std::initializer_list<std::int16_t>{0, 1, 2, -7}) {
            MemoryRuntime runtime;
            GameState state{103, 5, 5, 0};
            findHandler(c.button, Event::Click)->handler(runtime, state, EventArgs{index});
            EXPECT_TRUE(runtime.state(c.playerPicture).visible) << controlName(c.button) << " index " << index;
        }
    }
}

TEST(EventWiring, LoadSetsTheStartValuesAndTouchesNoControl)
{
    MemoryRuntime runtime;
    GameState state;
    findHandler(Form1, Event::Load)->handler(runtime, state, EventArgs{});
    EXPECT_EQ(state.msgNo, 100);
    EXPECT_EQ(state.pLifeCount, 5);
    EXPECT_EQ(state.tLifeCount, 5);
    EXPECT_EQ(state.handRoll, 0);
    // An empty call log and no live references show that Load changes only the game state.
    EXPECT_TRUE(runtime.callLog().empty());
    EXPECT_EQ(runtime.liveReferences(), 0);
}

} // namespace
