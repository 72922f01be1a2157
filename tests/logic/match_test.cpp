// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/title_screen.h"
#include "tests/support/control_groups.h"
#include "tests/support/game_fixture.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using enum Control;

// One thing the player does and what the window shows afterwards.
struct Beat {
    // Message beats click the message button; Throw beats throw hand with roll.
    enum Kind { Message, Throw } kind;
    std::string line;
    std::optional<Control> stage; // the one stage picture shown, if any
    // Expected widths in twips of tLife1 and pLife0 after the beat; 2535 is full, and each lost
    // life takes 507 off.
    float opponentBar;
    float playerBar;
    // Read only by Throw beats.
    Hand hand = Hand::Gu;
    int roll = 0;
};

Beat say(std::string line, Control stage, float opponentBar, float playerBar)
{
    // Hand and roll keep their defaults, which play ignores for message beats.
    return {Beat::Message, std::move(line), stage, opponentBar, playerBar};
}

Beat thrown(Hand hand, int roll, Control stage, float opponentBar, float playerBar)
{
    // Every throw writes the same caption, so a Throw beat's line is fixed.
    return {Beat::Throw, "ぽんっ!!", stage, opponentBar, playerBar, hand, roll};
}

Beat backToTitle(std::string line)
{
    // Back at the title no stage picture is shown and both bars are full again, while the caption
    // keeps the last line.
    return {Beat::Message, std::move(line), std::nullopt, 2535, 2535};
}

// The round call; play treats a beat with this caption as the one where the hand buttons wait.
const std::string kCall = "じゃんけん....▼";

class Match : public GameFixture {
protected:
    void startGame()
    {
        // The start button is lit first, as a pointer passing over it would do, and then clicked.
        Image1_MouseMove(runtime);
        Image2_Click(runtime);
    }

    // Each beat first asserts that the control it uses can be clicked, acts, then checks the
    // caption, the stage picture, both bars, which side of the window takes input, and that no
    // reference is left.
    void play(const std::vector<Beat>& beats)
    {
        for (std::size_t i = 0; i < beats.size(); ++i) {
            const Beat& beat = beats[i];
            SCOPED_TRACE(testing::Message() << "beat " << i << " (" << beat.line << ")");
            if (beat.kind == Beat::Message) {
                // ASSERT leaves play at the first beat that can't be taken, so later beats aren't
                // checked against a wrong state.
                ASSERT_TRUE(runtime.isShown(comMsg) && runtime.state(comMsg).enabled);
                clickMessage();
            } else {
                ASSERT_TRUE(runtime.isShown(gu0) && handButtonsEnabled());
                GameFixture::throwHand(beat.hand, beat.roll);
                EXPECT_EQ(runtime.shownAmong(kHandPictures).size(), 2U);
            }
            EXPECT_EQ(runtime.caption(lblMsg), beat.line);
            EXPECT_EQ(runtime.shownAmong(kStagePictures),
                      beat.stage ? std::vector<Control>{*beat.stage} : std::vector<Control>{});
            EXPECT_EQ(runtime.state(tLife1).widthTwips, beat.opponentBar);
            EXPECT_EQ(runtime.state(pLife0).widthTwips, beat.playerBar);
            // Only at the call are the hand buttons open and the message button locked; at every
            // other line it is the reverse.
            const bool waiting = beat.line == kCall;
            EXPECT_EQ(handButtonsEnabled(), waiting && runtime.isShown(Frame1));
            EXPECT_EQ(runtime.state(comMsg).enabled, !waiting);
            if (waiting) {
                // The call hides both hand pictures of the previous throw.
                EXPECT_TRUE(runtime.shownAmong(kHandPictures).empty());
            }
            EXPECT_EQ(runtime.liveReferences(), 0);
        }
    }
};

TEST_F(Match, FiveWinsTellEveryStageAndReturnToTheTitle)
{
    startGame();
    EXPECT_EQ(runtime.caption(lblMsg), "ミラコルテへようこそ。▼");
    // Choki 50 draws, Gu 1 wins (opponent bar 2535 to 2028), Pa 90 loses (player bar 2535 to
    // 2028), then the edge rolls Pa 40, Choki 25, Gu 30 and Gu 2 win and take the opponent bar
    // down 507 at a time to 0.
    play({
        say("ルールは知ってますよね？▼", pic1, 2535, 2535),
        say("それじゃ始めましょうか...▼", pic1, 2535, 2535),
        say(kCall, pic1, 2535, 2535),
        thrown(Hand::Choki, 50, pic1, 2535, 2535),
        say("あいこです。もう一回!!▼", pic1, 2535, 2535),
        say(kCall, pic1, 2535, 2535),
        thrown(Hand::Gu, 1, pic1, 2535, 2535),
        say("あなたの勝ち。▼", pic1, 2028, 2535),
        say("あはっ、負けちゃった！あなた強いのね！▼", pic1, 2028, 2535),
        say("・・・▼", pic1, 2028, 2535),
        say("さ、次いきましょ！。▼", pic2, 2028, 2535),
        say("次は負けないんだから。▼", pic2, 2028, 2535),
        say(kCall, pic2, 2028, 2535),
        thrown(Hand::Pa, 90, pic2, 2028, 2535),
        say("あなたの負け。次っ!▼", pic2, 2028, 2028),
        say(kCall, pic2, 2028, 2028),
        thrown(Hand::Pa, 40, pic2, 2028, 2028),
        say("またあなたの勝ちよ！▼", pic2, 1521, 2028),
        say("う～ん、ちょっと油断したわ。▼", pic2, 1521, 2028),
        say("もう、なんで勝てないのよ～。次こそ本気を出すんだから！▼", pic3, 1521, 2028),
        say("次はグーを出そうかな～？それともパーかしらね？▼", pic3, 1521, 2028),
        say(kCall, pic3, 1521, 2028),
        thrown(Hand::Choki, 25, pic3, 1521, 2028),
        say("うわ～、またあなたの勝ちよ！▼", pic3, 1014, 2028),
        say("ど、どうして？私のほうが強いのに！▼", pic3, 1014, 2028),
        say("あれれ、あれれ～？▼", pic4, 1014, 2028),
        say("こ、こうなったら奥の手よ！ぜったいに、ぜったいに負けないんだからね！▼", pic4, 1014, 2028),
        say(kCall, pic4, 1014, 2028),
        thrown(Hand::Gu, 30, pic4, 1014, 2028),
        say("えぇっ、また私の負け？・・・▼", pic4, 507, 2028),
        say("もう後がないわ・・・お願いっ！▼", pic4, 507, 2028),
        say("ぐすっ、ひどいよ", pic5, 507, 2028),
        say("泣いてないもん！最後の勝負よっ！▼", pic5, 507, 2028),
        say(kCall, pic5, 507, 2028),
        thrown(Hand::Gu, 2, pic5, 507, 2028),
        say("あわわ・・・私、負けちゃった。▼", pic5, 0, 2028),
        say("ふふ、参りました▼", pic5, 0, 2028),
        say("はい、これ。ごほうびよっ！▼", pic6, 0, 2028),
        say("また遊んでね！！", pic6, 0, 2028),
        backToTitle("また遊んでね！！"),
    });
    // The last click hides the game and leaves msgNo at 101.
    EXPECT_FALSE(runtime.isShown(Frame1) || runtime.isShown(lblMsg) || runtime.isShown(comMsg));
    EXPECT_EQ(state.msgNo, 101);

    // The next game opens with the second line and keeps the last throw's hands until the call.
    startGame();
    // Starting again writes no caption, so the last line stays until the first click.
    EXPECT_EQ(runtime.caption(lblMsg), "また遊んでね！！");
    // picGu and picTyoteki are the two hands of the last winning throw.
    EXPECT_EQ(runtime.shownAmong(kHandPictures), (std::vector<Control>{picGu, picTyoteki}));
    // msgNo 101 skips the rules line that opened the first game.
    play({say("それじゃ始めましょうか...▼", pic1, 2535, 2535), say(kCall, pic1, 2535, 2535)});
}

TEST_F(Match, FiveLossesEndInGameOverWithoutShowingTheLastLossLine)
{
    startGame();
    std::vector<Beat> beats = {
        say("ルールは知ってますよね？▼", pic1, 2535, 2535),
        say("それじゃ始めましょうか...▼", pic1, 2535, 2535),
        say(kCall, pic1, 2535, 2535),
    };
    // The player bar after each of the first four losses.
    constexpr std::array<float, 4> kPlayerBars = {2028, 1521, 1014, 507};
    for (float bar : kPlayerBars) {
        // The bar drops only on the message click after a throw, so at the throw it still shows
        // one life more; 2028 gives 2535.
        const float before = bar + 507;
        // 67 is the first roll of Gu's loss range.
        beats.push_back(thrown(Hand::Gu, 67, pic1, 2535, before));
        beats.push_back(say("あなたの負け。次っ!▼", pic1, 2535, bar));
        beats.push_back(say(kCall, pic1, 2535, bar));
    }
    // The fifth loss; the click after it shows game over instead of the loss line and refills both
    // bars.
    beats.push_back(thrown(Hand::Gu, 100, pic1, 2535, 507));
    beats.push_back(say("残念、ゲームオーバーです", pic1, 2535, 2535));
    beats.push_back(backToTitle("残念、ゲームオーバーです"));
    play(beats);
    EXPECT_EQ(state.msgNo, 101);
    EXPECT_EQ(state.handRoll, 100) << "the last roll is kept across games";

    startGame();
    // As after five wins, the next game opens with the second line.
    play({say("それじゃ始めましょうか...▼", pic1, 2535, 2535)});
}

} // namespace
