// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/error_report.h"
#include "tests/support/box_answerer.h"
#include "tests/support/named_case.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

using enum Control;

// Parameterized tests leave the program in three ways: by the exit button on the title, by closing
// the window on the title, and by closing it mid-match. Each checks that exactly one message box
// appears, with a fixed text and title and one button. A second test makes the third script call
// fail and checks the error report, the exit status and the state left behind. Each test builds
// its own WindowDriver, and the BoxAnswerer is made just before the action, so it counts only the
// boxes that action raises.
enum class Way { ExitButton, CloseBox };

struct ExitCase : NamedCase {
    Way way;
    bool inGame;
};

const std::vector<ExitCase> kExits = {
    {"ExitButtonOnTitle", Way::ExitButton, false},
    {"CloseBoxOnTitle", Way::CloseBox, false},
    {"CloseBoxInGame", Way::CloseBox, true},
};

void leave(WindowDriver& window, Way way)
{
    if (way == Way::ExitButton) {
        window.leaveByExitButton();
    } else {
        // Closes the native QWindow, as a title-bar close box would, rather than calling the
        // widget's own close().
        window.session().form().windowHandle()->close();
    }
}

class Leaving : public ::testing::TestWithParam<ExitCase> {
protected:
    WindowDriver window;
};

TEST_P(Leaving, ShowsTheExitMessageOnceThenEnds)
{
    const ExitCase& exit = GetParam();
    // Starting the game first means the close box is used while a match is under way.
    if (exit.inGame) {
        window.startGame();
    }
    const BoxAnswerer answerer;
    leave(window, exit.way);

    ASSERT_EQ(answerer.boxes().size(), 1U);
    EXPECT_EQ(answerer.boxes().front().text, QStringLiteral("終了します"));
    EXPECT_EQ(answerer.boxes().front().title, QStringLiteral("ミラコルテ"));
    EXPECT_EQ(answerer.boxes().front().buttons, 1);
    // Only the exit-button path is checked for an ended session with status 0; the close-box path
    // is checked only for a hidden form.
    if (exit.way == Way::ExitButton) {
        EXPECT_TRUE(window.session().hasEnded());
        EXPECT_EQ(window.session().exitStatus(), 0);
        // The window going away afterwards runs no Unload: no second box.
        window.session().form().close();
        EXPECT_EQ(answerer.boxes().size(), 1U);
    } else {
        EXPECT_FALSE(window.session().form().isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(ExitPaths, Leaving, ::testing::ValuesIn(kExits), kCaseName);

class FailingCall : public ::testing::Test {
protected:
    WindowDriver window;
};

// Image1_MouseMove writes Image1, Image2, Image4, Image3 in turn; the third
// write fails.
TEST_F(FailingCall, EndsInTheErrorReportKeepingEarlierWrites)
{
    constexpr Status kFailure = -5;
    // Call 3 is Image4's write, so the report must name Image4 and its Visible property along with
    // the status -5.
    window.script().failCall(3, kFailure);
    const BoxAnswerer answerer;
    lightStartButton(window.session());

    ASSERT_EQ(answerer.boxes().size(), 1U);
    const QString report = answerer.boxes().front().text;
    EXPECT_TRUE(report.contains(QStringLiteral("実行時エラー '-5'"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Image4"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Visible"))) << report.toStdString();
    EXPECT_EQ(answerer.boxes().front().title, QStringLiteral("ミラコルテ"));
    EXPECT_TRUE(window.session().hasEnded());
    EXPECT_EQ(window.session().exitStatus(), kErrorExitStatus);
    // Ending through the error report must release every reference the script held.
    EXPECT_EQ(window.script().liveReferences(), 0);
    // The first two writes took effect, while Image3's write after the failure never ran.
    EXPECT_FALSE(window.isShown(Image1));
    EXPECT_TRUE(window.isShown(Image2));

    // Nothing runs after the end: a move over the window changes nothing.
    movePointer(window.widget(Form1), {40, 40});
    EXPECT_TRUE(window.isShown(Image2));
}

} // namespace
