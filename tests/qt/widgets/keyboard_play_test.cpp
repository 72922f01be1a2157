// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/box_answerer.h"
#include "tests/support/named_case.h"
#include "tests/support/window_driver.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum Control;

// The Visible writes of the handlers a key press should run.
const std::string kStartLitWrites(title_writes::kStartLit);
const std::string kStartGameWrites(title_writes::kStartGame);
const std::string kRestWrites(title_writes::kRest);
const std::string kExitLitWrites(title_writes::kExitLit);

// Keys reach the window as the window system delivers them: to the control
// that has the focus.
void press(WindowDriver& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.session().form().windowHandle(), key, modifiers);
}

// The keyboard goes to the active window, as the player's does.
void activate(WindowDriver& window)
{
    window.session().form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.session().form()));
}

Control focused(WindowDriver& window)
{
    return window.session().runtime().window().control(window.session().form().focusWidget()).value_or(Form1);
}

bool handsOffered(const WindowDriver& window)
{
    return window.widget(gu0)->isEnabled();
}

// Presses Space and Return in turn on whatever has the focus until the game
// is back at the title, checking that the focus always rests on what the
// player can press next. Returns the presses made.
int playByKeys(WindowDriver& window)
{
    int presses = 0;
    for (; window.isShown(Frame1) && presses < kMostClicks; ++presses) {
        const Control expected = handsOffered(window) ? gu0 : comMsg;
        EXPECT_EQ(focused(window), expected) << "press " << presses;
        press(window, presses % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
    }
    return presses;
}

TEST(KeyboardPlay, WinsLosesAndLeavesWithoutThePointer)
{
    WindowDriver window;
    activate(window);
    const BoxAnswerer answerer;
    EXPECT_EQ(focused(window), Image1);

    window.script().setRandom(0.0F);
    window.script().clearHandlerRuns();
    press(window, Qt::Key_Space);
    EXPECT_EQ(window.script().handlerRuns(), (std::vector<std::string>{kStartLitWrites, kStartGameWrites}));
    EXPECT_LT(playByKeys(window), kMostClicks);
    EXPECT_EQ(window.currentLine(), QStringLiteral("また遊んでね！！"));

    // The bare title: the first key brings the buttons back as the pointer
    // would, and the focus lands on the start button.
    window.script().clearHandlerRuns();
    press(window, Qt::Key_Tab);
    EXPECT_EQ(window.script().handlerRuns(), std::vector<std::string>{kRestWrites});
    EXPECT_EQ(focused(window), Image1);

    window.script().setRandom(0.99F);
    press(window, Qt::Key_Return);
    EXPECT_LT(playByKeys(window), kMostClicks);
    EXPECT_EQ(window.currentLine(), QStringLiteral("残念、ゲームオーバーです"));

    press(window, Qt::Key_Space);
    press(window, Qt::Key_Tab);
    EXPECT_EQ(focused(window), Image3);
    window.script().clearHandlerRuns();
    press(window, Qt::Key_Space);
    // The lit exit button's click writes no Visible.
    EXPECT_EQ(window.script().handlerRuns(), (std::vector<std::string>{kExitLitWrites, ""}));
    ASSERT_EQ(answerer.boxes().size(), 1U);
    EXPECT_EQ(answerer.boxes().front().text, QStringLiteral("終了します"));
    EXPECT_TRUE(window.session().hasEnded());
}

enum class Moment { Title, FirstLine, HandsOffered };

struct CycleCase : NamedCase {
    Moment moment;
    std::vector<Control> tabCycle;
};

const std::vector<CycleCase> kCycles = {
    {"TitleButtons", Moment::Title, {Image1, Image3}},
    {"MessageButtonAlone", Moment::FirstLine, {comMsg}},
    {"HandButtons", Moment::HandsOffered, {gu0, pa1, ty2}},
};

class TabCycle : public ::testing::TestWithParam<CycleCase> {
protected:
    void SetUp() override { activate(window); }

    WindowDriver window;
};

TEST_P(TabCycle, ReachesOnlyWhatThePointerCouldPress)
{
    const CycleCase& cycle = GetParam();
    if (cycle.moment != Moment::Title) {
        press(window, Qt::Key_Space);
    }
    for (int presses = 0; cycle.moment == Moment::HandsOffered && !handsOffered(window); ++presses) {
        ASSERT_LT(presses, kMostClicks);
        press(window, Qt::Key_Space);
    }
    std::vector<Control> forward = {focused(window)};
    for (std::size_t i = 1; i < cycle.tabCycle.size(); ++i) {
        press(window, Qt::Key_Tab);
        forward.push_back(focused(window));
    }
    EXPECT_EQ(forward, cycle.tabCycle);
    press(window, Qt::Key_Tab);
    EXPECT_EQ(focused(window), cycle.tabCycle.front()) << "Tab goes round";
    press(window, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(window), cycle.tabCycle.back()) << "Shift+Tab goes back";
}

INSTANTIATE_TEST_SUITE_P(Situations, TabCycle, ::testing::ValuesIn(kCycles), kCaseName);

// The middle of the focus frame's band, one pixel in from the top-left edge.
QColor frameBandAt(QWidget* control)
{
    const QImage picture = control->grab().toImage();
    return picture.pixelColor((QPointF(2, 2) * picture.devicePixelRatio()).toPoint());
}

TEST(FocusFrame, ShowsOnceTheKeyboardIsUsedAndNotBefore)
{
    const QColor band(255, 214, 0);
    for (const Control control : {Image1, comMsg, gu0}) {
        WindowDriver window;
        activate(window);
        if (control != Image1) {
            window.startGame();
            window.playUntil([&] { return window.widget(control)->isEnabled(); });
        }
        ASSERT_EQ(focused(window), control);
        EXPECT_NE(frameBandAt(window.widget(control)), band) << controlName(control) << " before any key";
        press(window, Qt::Key_Tab, Qt::ShiftModifier);
        press(window, Qt::Key_Tab);
        ASSERT_EQ(focused(window), control);
        EXPECT_EQ(frameBandAt(window.widget(control)), band) << controlName(control) << " after Tab";
    }
}

} // namespace
