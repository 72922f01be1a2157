// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/dialogue_script.h"
#include "runtime/runtime_error.h"
#include "tests/support/game_fixture.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using enum Control;

class DialogueScript : public GameFixture {
protected:
    // Plays `step` from a mid-game state and returns the calls it made
    // before the closing bar calls.
    std::vector<std::string> stepCalls(std::int16_t step)
    {
        // The step is set directly, as if an earlier click had stored it.
        state.msgNo = step;
        runtime.clearCallLog();
        clickMessage();
        std::vector<std::string> log = runtime.callLog();
        // Only the size of kBarCalls is used: the last six entries are dropped whatever widths
        // they hold, leaving the step's own calls.
        log.resize(log.size() - kBarCalls.size());
        return log;
    }

    // A completed click ends by setting both bars: look up the bar, read Shape1.Width, write the
    // bar's width; 2535 is the full width at five lives.
    static constexpr std::array<const char*, 6> kBarCalls = {
        "tLife.Item(1)", "Shape1.Width", "tLife(1).Width=2535", "pLife.Item(0)", "Shape1.Width", "pLife(0).Width=2535",
    };
};

TEST(DialogueSteps, TheScriptHasExactlyTheThirtyThreeSteps)
{
    // A set, so a step that has several rows counts once.
    std::set<int> steps;
    for (const ScriptRow& row : dialogueScript()) {
        steps.insert(row.step);
    }
    // 33 values: five steps each from 0, 10, 20 and 30, six from 40 to 45, then 70, 80, 100, 101,
    // 102, 1000 and 1001.
    const std::set<int> expected = {0,  1,  2,  3,  4,  10, 11, 12, 13, 14, 20, 21,  22,  23,  24,   30,  31,
                                    32, 33, 34, 40, 41, 42, 43, 44, 45, 70, 80, 100, 101, 102, 1000, 1001};
    EXPECT_EQ(steps, expected);
}

TEST(DialogueSteps, StageLinesHaveTheirLengthsAndMarkers)
{
    struct LineShape {
        std::int16_t step;
        std::size_t length;
        bool marker;
    };
    // Lengths count UTF-16 code units including the marker; step 12 is the one line without a
    // marker.
    constexpr std::array kShapes = {
        LineShape{31, 15, true}, LineShape{32, 28, true}, LineShape{33, 24, true}, LineShape{21, 18, true},
        LineShape{22, 10, true}, LineShape{23, 35, true}, LineShape{11, 16, true}, LineShape{12, 8, false},
        LineShape{13, 17, true}, LineShape{1, 9, true},   LineShape{2, 14, true},
    };
    for (const LineShape& shape : kShapes) {
        // Finds the first row of the step that carries a Line rather than another action.
        const auto row = std::find_if(dialogueScript().begin(), dialogueScript().end(), [&](const ScriptRow& r) {
            return r.step == shape.step && std::holds_alternative<Line>(r.action);
        });
        ASSERT_NE(row, dialogueScript().end()) << shape.step;
        const std::u16string_view text = std::get<Line>(row->action).text;
        EXPECT_EQ(text.size(), shape.length) << "step " << shape.step;
        EXPECT_EQ(text.ends_with(u'▼'), shape.marker) << "step " << shape.step;
        // The marker appears exactly once, at the end, or not at all.
        EXPECT_EQ(std::count(text.begin(), text.end(), u'▼'), shape.marker ? 1 : 0) << "step " << shape.step;
    }
}

TEST_F(DialogueScript, TheRoundCallMakesExactlyTheseCallsInOrder)
{
    const std::vector<std::string> expected = {
        "lblMsg.Caption=じゃんけん....▼",
        "picGuteki.Visible=False",
        "picPateki.Visible=False",
        "picTyoteki.Visible=False",
        "picGu.Visible=False",
        "picTyo.Visible=False",
        "picPa.Visible=False",
        "comMsg.Enabled=False",
        "gu.Item(0)",
        "gu(0).Enabled=True",
        "ty.Item(2)",
        "ty(2).Enabled=True",
        "pa.Item(1)",
        "pa(1).Enabled=True",
    };
    // All five call steps make the same calls and store their number plus one.
    for (std::int16_t step : {102, 45, 34, 24, 14}) {
        EXPECT_EQ(stepCalls(step), expected) << "call step " << step;
        EXPECT_EQ(state.msgNo, step + 1);
    }
}

TEST_F(DialogueScript, StepsThatChangeThePictureRunTheirEffectsInOrder)
{
    struct Case {
        std::int16_t step;
        std::vector<std::string> calls;
    };
    // Each stage change hides the old picture and shows the next before writing the line, except
    // step 2, which writes its line first.
    const std::array cases = {
        Case{43, {"pic1.Visible=False", "pic2.Visible=True", "lblMsg.Caption=さ、次いきましょ！。▼"}},
        Case{32,
             {"pic2.Visible=False", "pic3.Visible=True",
              "lblMsg.Caption=もう、なんで勝てないのよ～。次こそ本気を出すんだから！▼"}},
        Case{22, {"pic3.Visible=False", "pic4.Visible=True", "lblMsg.Caption=あれれ、あれれ～？▼"}},
        Case{12, {"pic4.Visible=False", "pic5.Visible=True", "lblMsg.Caption=ぐすっ、ひどいよ"}},
        Case{2, {"lblMsg.Caption=はい、これ。ごほうびよっ！▼", "pic5.Visible=False", "pic6.Visible=True"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepCalls(c.step), c.calls) << "step " << c.step;
    }
}

TEST_F(DialogueScript, TheTwoReturnsToTheTitleHideEverythingAndRefill)
{
    // Stage pictures first, then the panel, the label and the message button.
    const std::vector<std::string> hides = {
        "pic1.Visible=False",   "pic2.Visible=False",   "pic3.Visible=False",
        "pic4.Visible=False",   "pic5.Visible=False",   "pic6.Visible=False",
        "Frame1.Visible=False", "lblMsg.Visible=False", "comMsg.Visible=False",
    };
    // Steps 4 and 1001 both end at the title: they store 101 instead of step plus one and refill
    // both life counts.
    for (std::int16_t step : {4, 1001}) {
        // Lives below full, so the refill is visible.
        state.pLifeCount = 2;
        state.tLifeCount = 1;
        EXPECT_EQ(stepCalls(step), hides) << "step " << step;
        EXPECT_EQ(state.msgNo, 101);
        EXPECT_EQ(state.pLifeCount, kFullLives);
        EXPECT_EQ(state.tLifeCount, kFullLives);
    }
}

TEST_F(DialogueScript, RetryLinesLeadToTheCall)
{
    // Both lines store 102, the round-call step, so the next click reaches the call, which stores
    // 103.
    for (auto [step, line] : {std::pair{70, "あいこです。もう一回!!▼"}, std::pair{80, "あなたの負け。次っ!▼"}}) {
        state.msgNo = static_cast<std::int16_t>(step);
        clickMessage();
        EXPECT_EQ(runtime.caption(lblMsg), line);
        EXPECT_EQ(state.msgNo, 102);
        clickMessage();
        EXPECT_EQ(runtime.caption(lblMsg), "じゃんけん....▼");
        EXPECT_EQ(state.msgNo, 103);
    }
}

TEST_F(DialogueScript, AValueThatIsNoStepOnlyRunsTheClosingActions)
{
    // None of these is a step; -32768 + 1 does not overflow, so even the minimum gets its
    // increment.
    for (std::int16_t value : std::initializer_list<std::int16_t>{5, 46, 103, -1, 999, -32768}) {
        state.tLifeCount = 3;
        EXPECT_TRUE(stepCalls(value).empty()) << value;
        EXPECT_EQ(state.msgNo, value + 1);
        // 1521 = 2535 × 3 / 5, the bar for three lives.
        EXPECT_EQ(runtime.state(tLife1).widthTwips, 1521.0F);
    }
}

TEST_F(DialogueScript, MsgNoAtTheTopOfItsRangeOverflowsAndTheBarsStayAsTheyWere)
{
    // Incrementing the int16 maximum overflows.
    state.msgNo = std::numeric_limits<std::int16_t>::max();
    state.tLifeCount = 1;
    runtime.clearCallLog();
    EXPECT_EQ(raisedError([this] { clickMessage(); }), ErrorKind::Overflow);
    EXPECT_EQ(state.msgNo, std::numeric_limits<std::int16_t>::max());
    // Nothing is written, not even the bar that tLifeCount 1 would narrow to 507.
    EXPECT_TRUE(runtime.callLog().empty());
    EXPECT_EQ(runtime.state(tLife1).widthTwips, kGaugeWidthTwips);
    EXPECT_EQ(runtime.liveReferences(), 0);
}

TEST_F(DialogueScript, GameOverReplacesTheLossLineAndRefillsFirst)
{
    state.msgNo = 80;
    state.pLifeCount = 0;
    state.tLifeCount = 2;
    clickMessage();
    // With no player life left, step 80 shows the game-over line instead of the loss line and
    // stores 1001, which the next click turns into the return to the title.
    EXPECT_EQ(runtime.caption(lblMsg), "残念、ゲームオーバーです");
    EXPECT_EQ(state.msgNo, 1001);
    // Both bars are full after this click, so the life counts are refilled before the bars are
    // written.
    EXPECT_EQ(runtime.state(pLife0).widthTwips, kGaugeWidthTwips);
    EXPECT_EQ(runtime.state(tLife1).widthTwips, kGaugeWidthTwips);
}

TEST_F(DialogueScript, BothBarsAreFifthsOfShape1)
{
    // Shape2 is never read: a gauge box of another width changes nothing.
    ASSERT_EQ(runtime.writeWidth({Shape1}, 2000.0F), 0);
    ASSERT_EQ(runtime.writeWidth({Shape2}, 1000.0F), 0);
    state.msgNo = 5;
    state.tLifeCount = 1;
    state.pLifeCount = 4;
    clickMessage();
    // 2000 × 1 / 5 = 400 and 2000 × 4 / 5 = 1600.
    EXPECT_EQ(runtime.state(tLife1).widthTwips, 400.0F);
    EXPECT_EQ(runtime.state(pLife0).widthTwips, 1600.0F);
}

TEST_F(DialogueScript, AFaultyGaugeWidthRaisesTheFloatingPointErrorAndWritesNoBar)
{
    runtime.overrideWidthRead(std::numeric_limits<float>::infinity());
    state.msgNo = 5;
    state.tLifeCount = 0; // infinity x 0 is an invalid operation
    runtime.clearCallLog();
    EXPECT_EQ(raisedError([this] { clickMessage(); }), ErrorKind::FloatingPoint);
    // The error comes at the first bar, right after its Shape1.Width read, so neither bar is
    // written.
    EXPECT_EQ(runtime.callLog(), (std::vector<std::string>{"tLife.Item(1)", "Shape1.Width"}));
    EXPECT_EQ(runtime.state(tLife1).widthTwips, kGaugeWidthTwips);
    EXPECT_EQ(state.msgNo, 6) << "the increment before it stays stored";
    EXPECT_EQ(runtime.liveReferences(), 0);
}

} // namespace
