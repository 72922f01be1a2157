// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/control_groups.h"
#include "tests/support/game_fixture.h"
#include "tests/support/state_space.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <set>

namespace {

using enum Control;

// Between two events `msgNo` only ever holds one of these.
const std::set<int> kHeldSteps = {100, 101, 102, 103, 40, 41, 42, 43, 44, 45, 46, 30, 31, 32, 33, 34, 35, 20,  21,
                                  22,  23,  24,  25,  10, 11, 12, 13, 14, 15, 0,  1,  2,  3,  4,  70, 80, 1001};

// Life counts stay in 0..5, and a count of zero may be held only in the states checked below.
void expectLivesAndSteps(const GameState& s)
{
    // Values such as 103, 46, 35, 25 and 15 are the call steps 102, 45, 34, 24 and 14 plus one,
    // held until the throw.
    EXPECT_TRUE(kHeldSteps.contains(s.msgNo)) << "msgNo " << s.msgNo;
    EXPECT_TRUE(s.pLifeCount >= 0 && s.pLifeCount <= 5) << s.pLifeCount;
    EXPECT_TRUE(s.tLifeCount >= 0 && s.tLifeCount <= 5) << s.tLifeCount;
    if (s.pLifeCount == 0) {
        EXPECT_EQ(s.msgNo, 80) << "no life left only until the next message click";
    }
    if (s.tLifeCount == 0) {
        EXPECT_TRUE(s.msgNo >= 0 && s.msgNo <= 4) << "no opponent life left only in the last stage";
    }
}

// Checks the window after one event; afterThrow is true when that event was a throw.
void expectWindow(const MemoryRuntime& r, bool afterThrow)
{
    if (gameOnScreen(r)) {
        EXPECT_EQ(r.shownAmong(kStagePictures).size(), 1U);
        EXPECT_TRUE(r.isShown(Frame1) && r.isShown(lblMsg) && r.isShown(comMsg));
    }
    const bool handsOpen = std::any_of(kHandButtonControls.begin(), kHandButtonControls.end(),
                                       [&](Control b) { return r.isShown(b) && r.state(b).enabled; });
    // The hand buttons and the message button never take input at the same time.
    EXPECT_FALSE(handsOpen && r.state(comMsg).enabled);
    const std::size_t handPictures = r.shownAmong(kHandPictures).size();
    if (afterThrow) {
        EXPECT_EQ(handPictures, 2U) << "a throw shows both hands";
    } else {
        // Between a throw and the next call both hand pictures stay up; from the call on, none.
        EXPECT_TRUE(handPictures == 0 || handPictures == 2) << handPictures;
    }
    EXPECT_FALSE(r.state(Image2).visible && r.state(Image4).visible) << "at most one title button lit";
}

TEST(StateSpace, EveryReachableStateKeepsTheGamesInvariants)
{
    std::size_t transitions = 0;
    std::size_t endings = 0;
    // Called once for each transition with the node before, the event and the node after; the
    // return value is the number of states reached.
    const std::size_t states = exploreFromStartUp([&](const GameNode&, const Delivery& event, const GameNode& after) {
        ++transitions;
        EXPECT_EQ(after.runtime.liveReferences(), 0);
        // A message box means the program is leaving: the exit button's click ends it, while
        // closing the window does not.
        if (!after.runtime.messageBoxes().empty()) {
            EXPECT_EQ(after.runtime.messageBoxes().size(), 1U);
            EXPECT_EQ(after.runtime.ended(), event.event == Event::Click);
            ++endings;
            return;
        }
        expectLivesAndSteps(after.state);
        // Deliveries that are not throws carry roll 0, since real rolls run from 1 to 100.
        expectWindow(after.runtime, event.roll != 0);
    });
    std::cout << "states: " << states << ", transitions: " << transitions << ", program ends: " << endings << '\n';
    EXPECT_GT(states, 1000U) << "whole matches with every outcome are reachable";
}

} // namespace
