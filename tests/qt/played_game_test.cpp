// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/control_groups.h"
#include "tests/support/named_case.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace {

using enum Control;

struct GameCase : NamedCase {
    // Every roll: 0 wins a rock throw, 0.99 loses it.
    float random;
    const char* lastLine;
    std::vector<Control> stagesSeen;
    // The bar that shrinks, and the one that stays full.
    Control shrinking;
    Control full;
    // The shrinking bar in pixels as the game goes on, back to full at the end.
    std::vector<int> widths;
};

const std::vector<GameCase> kGames = {
    {"FiveWinsToTheFarewell",
     0.0F,
     "また遊んでね！！",
     {pic1, pic2, pic3, pic4, pic5, pic6},
     tLife1,
     pLife0,
     {169, 135, 101, 68, 34, 0, 169}},
    {"FiveLossesToGameOver", 0.99F, "残念、ゲームオーバーです", {pic1}, pLife0, tLife1, {169, 135, 101, 68, 34, 169}},
};

Control stageShown(const WindowDriver& window)
{
    for (const Control stage : kStagePictures) {
        if (window.isShown(stage)) {
            return stage;
        }
    }
    return Form1;
}

struct Played {
    std::vector<Control> stagesSeen;
    std::vector<int> shrinkingWidths;
    int clicks = 0;
};

// Clicks what a player would: the message button while it is unlocked, rock
// while the hand buttons are, until the game gives the title back.
Played playToTheEnd(WindowDriver& window, Control shrinking)
{
    Played played;
    while (window.isShown(Frame1) && played.clicks < kMostClicks) {
        const bool throwNow = window.widget(gu0)->isEnabled();
        EXPECT_NE(throwNow, window.widget(comMsg)->isEnabled());
        clickPointer(window.widget(throwNow ? gu0 : comMsg));
        ++played.clicks;
        if (window.isShown(Frame1) && (played.stagesSeen.empty() || played.stagesSeen.back() != stageShown(window))) {
            played.stagesSeen.push_back(stageShown(window));
        }
        const int width = window.widget(shrinking)->width();
        if (played.shrinkingWidths.empty() || played.shrinkingWidths.back() != width) {
            played.shrinkingWidths.push_back(width);
        }
    }
    return played;
}

class PlayedGame : public ::testing::TestWithParam<GameCase> {
protected:
    WindowDriver window;
};

TEST_P(PlayedGame, RealClicksPlayTheMatchBackToTheTitle)
{
    const GameCase& game = GetParam();
    window.script().setRandom(game.random);
    window.startGame();
    ASSERT_TRUE(window.isShown(Frame1));
    EXPECT_EQ(stageShown(window), pic1);
    EXPECT_EQ(window.currentLine(), QStringLiteral("ミラコルテへようこそ。▼"));

    const Played played = playToTheEnd(window, game.shrinking);

    EXPECT_LT(played.clicks, kMostClicks);
    EXPECT_EQ(played.stagesSeen, game.stagesSeen);
    EXPECT_EQ(window.currentLine(), QString::fromUtf8(game.lastLine));
    EXPECT_EQ(played.shrinkingWidths, game.widths);
    EXPECT_EQ(window.widget(game.full)->width(), 169);
    for (const Control hidden : {Frame1, lblMsg, comMsg, pic1, pic2, pic3, pic4, pic5, pic6}) {
        EXPECT_FALSE(window.isShown(hidden)) << controlName(hidden);
    }

    // The title buttons come back at the first move over the bare window,
    // and a new game opens on stage 1 with the last line still shown.
    movePointer(window.widget(Form1), {60, 60});
    EXPECT_TRUE(window.isShown(Image1));
    EXPECT_TRUE(window.isShown(Image3));
    window.startGame();
    EXPECT_EQ(stageShown(window), pic1);
    EXPECT_EQ(window.currentLine(), QString::fromUtf8(game.lastLine));
    EXPECT_EQ(window.script().liveReferences(), 0);
}

INSTANTIATE_TEST_SUITE_P(WholeMatch, PlayedGame, ::testing::ValuesIn(kGames), kCaseName);

// The colour the player sees at a point given in device-independent pixels.
QColor colourAt(const QImage& image, QPoint point)
{
    return image.pixelColor((QPointF(point) * image.devicePixelRatio()).toPoint());
}

class GaugeOnScreen : public ::testing::Test {
protected:
    WindowDriver window;
};

// What the player sees of the opponent's gauge after her first lost life:
// the blue bar over four fifths, the black box to its right.
TEST_F(GaugeOnScreen, BarShrinksFromTheRightOverTheBlackBox)
{
    window.script().setRandom(0.0F);
    window.startGame();
    while (!window.widget(gu0)->isEnabled()) {
        clickPointer(window.widget(comMsg));
    }
    clickPointer(window.widget(gu0));
    clickPointer(window.widget(comMsg));

    const QImage panel = window.widget(Frame1)->grab().toImage();
    const QPoint gauge = window.widget(Shape1)->pos();
    const int barEnd = window.widget(tLife1)->width();
    EXPECT_EQ(barEnd, 135);
    EXPECT_EQ(colourAt(panel, gauge + QPoint(barEnd / 2, 12)), QColor(0, 0, 255));
    EXPECT_EQ(colourAt(panel, gauge + QPoint(barEnd + 10, 12)), QColor(0, 0, 0));
    // The player's bar still covers its box whole.
    const QPoint playersGauge = window.widget(Shape2)->pos();
    EXPECT_EQ(colourAt(panel, playersGauge + QPoint(160, 12)), QColor(0, 0, 255));
}

} // namespace
