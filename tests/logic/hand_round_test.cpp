// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/runtime_error.h"
#include "tests/support/control_groups.h"
#include "tests/support/game_fixture.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using enum Control;

// One row of the edge table: a roll at the end of a range, the outcome it must give for that hand,
// and the opponent picture that must appear; for example Gu with 30 still wins against picTyoteki,
// while 31 draws against picGuteki.
struct BoundaryCase {
    Hand hand;
    int roll;
    Outcome outcome;
    Control opponentPicture;
};

// The edges of every range, for every hand.
constexpr std::array kBoundaries = {
    BoundaryCase{Hand::Gu, 1, Outcome::Win, picTyoteki},      BoundaryCase{Hand::Gu, 30, Outcome::Win, picTyoteki},
    BoundaryCase{Hand::Gu, 31, Outcome::Draw, picGuteki},     BoundaryCase{Hand::Gu, 66, Outcome::Draw, picGuteki},
    BoundaryCase{Hand::Gu, 67, Outcome::Loss, picPateki},     BoundaryCase{Hand::Gu, 100, Outcome::Loss, picPateki},
    BoundaryCase{Hand::Choki, 25, Outcome::Win, picPateki},   BoundaryCase{Hand::Choki, 26, Outcome::Draw, picTyoteki},
    BoundaryCase{Hand::Choki, 75, Outcome::Draw, picTyoteki}, BoundaryCase{Hand::Choki, 76, Outcome::Loss, picGuteki},
    BoundaryCase{Hand::Pa, 40, Outcome::Win, picGuteki},      BoundaryCase{Hand::Pa, 41, Outcome::Draw, picPateki},
    BoundaryCase{Hand::Pa, 60, Outcome::Draw, picPateki},     BoundaryCase{Hand::Pa, 61, Outcome::Loss, picTyoteki},
};

// The player's own picture of each hand.
Control playersPicture(Hand hand)
{
    // at() indexes by the enum's value, so this table lines up only while Gu, Choki and Pa are 0,
    // 1 and 2; any other value throws std::out_of_range.
    constexpr std::array kPictures = {picGu, picTyo, picPa};
    return kPictures.at(static_cast<std::size_t>(hand));
}

class HandRound : public GameFixture {
protected:
    // A throw in a game on screen, as a call step leaves it.
    void prepareThrow(std::int16_t tLifeCount = kFullLives, std::int16_t pLifeCount = kFullLives)
    {
        // Showing Frame1 gives the window its in-game look before the throw.
        runtime.writeVisible({Frame1}, true);
        // 103 is what a round-call step leaves behind, since step 102 and the other call steps
        // store their own number plus one.
        state.msgNo = 103;
        state.tLifeCount = tLifeCount;
        state.pLifeCount = pLifeCount;
        // Cleared last, so the log holds only the calls the throw itself makes.
        runtime.clearCallLog();
    }
};

TEST_F(HandRound, BoundaryRollsDecideTheOutcomeAndTheOpponentsPicture)
{
    for (const BoundaryCase& c : kBoundaries) {
        SCOPED_TRACE(testing::Message() << "hand " << static_cast<int>(c.hand) << " roll " << c.roll);
        prepareThrow();
        // throwHand takes the roll directly; the checks below expect that roll to be stored
        // unchanged in state.handRoll.
        throwHand(c.hand, c.roll);
        EXPECT_EQ(state.handRoll, c.roll);
        // The outcome is worked out from the stored roll, so the stored value and the pictures
        // chosen from it are tested together.
        EXPECT_EQ(outcomeOfRoll(c.hand, state.handRoll), c.outcome);
        // Exactly two hand pictures must be shown: the player's own first, then the opponent's.
        EXPECT_EQ(runtime.shownAmong(kHandPictures), (std::vector<Control>{playersPicture(c.hand), c.opponentPicture}));
    }
}

TEST_F(HandRound, RangesGiveTheOddsOfEachHand)
{
    struct Odds {
        Hand hand;
        int win, draw, loss;
    };
    // Each triple sums to 100 and follows the edge table: Gu wins on 1..30 (30), draws on 31..66
    // (36) and loses on 67..100 (34); Choki splits at 25 and 75, Pa at 40 and 60.
    for (const Odds& odds : {Odds{Hand::Gu, 30, 36, 34}, Odds{Hand::Choki, 25, 50, 25}, Odds{Hand::Pa, 40, 20, 40}}) {
        std::array<int, 3> counts{};
        for (std::int16_t roll = 1; roll <= 100; ++roll) {
            // The counts are indexed by the Outcome's value, so Win, Draw and Loss must be 0, 1
            // and 2 for the expected order to line up.
            ++counts.at(static_cast<std::size_t>(outcomeOfRoll(odds.hand, roll)));
        }
        EXPECT_EQ(counts, (std::array<int, 3>{odds.win, odds.draw, odds.loss}));
    }
}

TEST_F(HandRound, ExtremeRandomValuesGiveTheExtremeRolls)
{
    for (Hand hand : {Hand::Gu, Hand::Choki, Hand::Pa}) {
        prepareThrow();
        // queueRandom hands handClick its next random value, so here the roll comes from the
        // random mapping instead of being passed in.
        runtime.queueRandom(0.0F);
        handClick(runtime, state, hand);
        EXPECT_EQ(state.handRoll, 1);
        // With full lives, a win stores step 40, the first step of the opening stage.
        EXPECT_EQ(state.msgNo, 40) << "roll 1 wins with every hand";

        prepareThrow();
        // nextafter gives the largest float below 1.0, the top of the random range, which must
        // still map to roll 100.
        runtime.queueRandom(std::nextafter(1.0F, 0.0F));
        handClick(runtime, state, hand);
        EXPECT_EQ(state.handRoll, 100);
        EXPECT_EQ(state.msgNo, 80) << "roll 100 loses with every hand";
    }
}

TEST_F(HandRound, OneThrowMakesExactlyTheseControlCallsInOrder)
{
    prepareThrow();
    // Roll 80 lies in Choki's loss range 76..100.
    throwHand(Hand::Choki, 80); // a loss: the opponent shows rock
    // The caption comes first, then the player's pictures, the opponent's pictures, the three hand
    // buttons locked through Item lookups at indices 0, 2 and 1, and last the message button
    // opened.
    const std::vector<std::string> expected = {
        "lblMsg.Caption=ぽんっ!!", "picPa.Visible=False",
        "picGu.Visible=False",     "picTyo.Visible=True",
        "picPateki.Visible=False", "picTyoteki.Visible=False",
        "picGuteki.Visible=True",  "gu.Item(0)",
        "gu(0).Enabled=False",     "ty.Item(2)",
        "ty(2).Enabled=False",     "pa.Item(1)",
        "pa(1).Enabled=False",     "comMsg.Enabled=True",
    };
    EXPECT_EQ(runtime.callLog(), expected);
    // A throw reseeds the random source exactly once.
    EXPECT_EQ(runtime.reseeds(), 1);
    // Every control reference taken by an Item lookup must be released by the end of the throw.
    EXPECT_EQ(runtime.liveReferences(), 0);
}

TEST_F(HandRound, PlayerPicturesAreHiddenInTheHandsOwnOrder)
{
    struct Case {
        Hand hand;
        std::vector<std::string> playerWrites;
    };
    // Each hand hides the other two in the cycle Gu, Choki, Pa, starting from the one after
    // itself, and shows its own picture last.
    const std::array cases = {
        Case{Hand::Gu, {"picTyo.Visible=False", "picPa.Visible=False", "picGu.Visible=True"}},
        Case{Hand::Choki, {"picPa.Visible=False", "picGu.Visible=False", "picTyo.Visible=True"}},
        Case{Hand::Pa, {"picGu.Visible=False", "picTyo.Visible=False", "picPa.Visible=True"}},
    };
    for (const Case& c : cases) {
        prepareThrow();
        // Roll 50 is a draw with every hand, so only the picture writes differ between cases.
        throwHand(c.hand, 50);
        const auto& log = runtime.callLog();
        // Entry 0 is the caption write; entries 1 to 3 are the player's three picture writes.
        EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.begin() + 4), c.playerWrites);
    }
}

TEST_F(HandRound, AWinAtEachLifeCountStoresTheFirstStepOfItsStage)
{
    // The stored step is ten times the opponent's lives after the decrement: five lives fall to
    // four and store 40, one life falls to zero and stores 0.
    constexpr std::array<std::int16_t, 5> kStageSteps = {40, 30, 20, 10, 0};
    for (std::int16_t lives = 5; lives >= 1; --lives) {
        prepareThrow(lives);
        // Pa with roll 1 is always a win.
        throwHand(Hand::Pa, 1);
        EXPECT_EQ(state.tLifeCount, lives - 1);
        EXPECT_EQ(state.msgNo, kStageSteps.at(static_cast<std::size_t>(5 - lives)));
        EXPECT_EQ(state.pLifeCount, kFullLives);
    }
}

TEST_F(HandRound, DrawsAndLossesStoreTheirStepAndLeaveTheGameToTheScript)
{
    prepareThrow(2, 3);
    // 50 is in Gu's draw range, which stores 70 and leaves both life counts alone.
    throwHand(Hand::Gu, 50);
    EXPECT_EQ(state.msgNo, 70);
    EXPECT_EQ(state.tLifeCount, 2);
    EXPECT_EQ(state.pLifeCount, 3);

    prepareThrow(2, 1);
    // 99 is in Gu's loss range; it takes the player's last life and stores 80.
    throwHand(Hand::Gu, 99);
    EXPECT_EQ(state.msgNo, 80) << "the throw does not end the game itself";
    EXPECT_EQ(state.pLifeCount, 0);
    EXPECT_EQ(runtime.caption(lblMsg), "ぽんっ!!");
    EXPECT_TRUE(handButtonsDisabled());
    EXPECT_TRUE(runtime.state(comMsg).enabled);
    // The bars keep full width even with no life left.
    EXPECT_EQ(runtime.state(pLife0).widthTwips, kGaugeWidthTwips) << "bars move only on message clicks";
}

TEST_F(HandRound, OverflowingStoresRaiseTheOverflowErrorAndKeepTheOldValue)
{
    // Decrementing the int16 minimum overflows, so the error comes before any store.
    prepareThrow(std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(raisedError([this] { throwHand(Hand::Gu, 1); }), ErrorKind::Overflow);
    EXPECT_EQ(state.tLifeCount, std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(state.msgNo, 103);

    // Here the decrement succeeds and only the multiplication for the step overflows, which shows
    // the two stores happen separately.
    prepareThrow(3278); // 10 x 3277 does not fit
    EXPECT_EQ(raisedError([this] { throwHand(Hand::Gu, 1); }), ErrorKind::Overflow);
    EXPECT_EQ(state.tLifeCount, 3277) << "the decrement before it stays stored";
    EXPECT_EQ(state.msgNo, 103);

    prepareThrow(kFullLives, std::numeric_limits<std::int16_t>::min());
    // A loss stores 80 before it decrements the player's lives, the reverse of a win, so msgNo
    // changes while the life count stays at its minimum.
    EXPECT_EQ(raisedError([this] { throwHand(Hand::Gu, 100); }), ErrorKind::Overflow);
    EXPECT_EQ(state.msgNo, 80);
    EXPECT_EQ(state.pLifeCount, std::numeric_limits<std::int16_t>::min());
    // References are released even when the throw ends in an error.
    EXPECT_EQ(runtime.liveReferences(), 0);
}

TEST_F(HandRound, ARandomValueThatGivesNoRollRaisesAnErrorBeforeAnyPictureChanges)
{
    // A random value that yields no roll, with the error kind it must raise: the signaling NaN
    // raises the floating-point error, the other three overflow.
    struct Case {
        float r;
        ErrorKind kind;
    };
    const std::array cases = {
        Case{std::numeric_limits<float>::signaling_NaN(), ErrorKind::FloatingPoint},
        Case{std::numeric_limits<float>::quiet_NaN(), ErrorKind::Overflow},
        Case{std::numeric_limits<float>::infinity(), ErrorKind::Overflow},
        Case{1.0e30F, ErrorKind::Overflow},
    };
    for (const Case& c : cases) {
        prepareThrow();
        // 42 marks the old roll, so the test can see that it is left alone.
        state.handRoll = 42;
        runtime.queueRandom(c.r);
        EXPECT_EQ(raisedError([this] { handClick(runtime, state, Hand::Pa); }), c.kind) << c.r;
        EXPECT_EQ(state.handRoll, 42);
        // The caption write is the only call made before the roll is worked out, so no picture has
        // changed when the error comes.
        EXPECT_EQ(runtime.callLog(), std::vector<std::string>{"lblMsg.Caption=ぽんっ!!"});
        EXPECT_EQ(runtime.liveReferences(), 0);
    }
}

} // namespace
