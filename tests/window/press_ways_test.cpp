// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/named_case.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"
#include "tests/window/box_answerer.h"

#include <QAccessible>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using enum Control;
using Runs = std::vector<std::string>;

// The starting points a case presses from. reach() leaves Title and ExitMessageOpen as the window
// was loaded. FirstLine is reached by starting the game and moving the pointer to a bare point.
// HandsOffered goes on from there. ExitMessageOpen is reached inside the test body, where the
// press is made from the answer to the exit button's box.
enum class Moment {
    // The window as loaded and shown, with nothing pressed yet.
    Title,
    // The first line, with the title images shown again under the stage by
    // the pointer crossing the window's margin.
    FirstLine,
    // The first line, played on until the gu0 hand button becomes enabled.
    HandsOffered,
    // The title with the exit button's message box open, so the press happens while that box waits
    // for an answer.
    ExitMessageOpen,
};

// Pointer moves to the control's centre and clicks there. Key tabs the focus onto the control and
// presses Space. Action asks the control's accessibility interface for its press action.
enum class Way { Pointer, Key, Action };

// One control, pressed one way at one moment, and the handlers it must run, in order.
struct PressCase : NamedCase {
    Moment moment;
    Control control;
    Way way;
    // Compared whole with window.handlersRun(), so the count, the order and the names all have to
    // match; empty means the press must run nothing.
    Runs handlers;
};

const Runs kNothing;
// Pressing Image1 is expected to run Image1's MouseMove and then Image2's Click, the same pair for
// all three ways.
const Runs kStart = {"Image1 MouseMove", "Image2 Click"};
const Runs kExit = {"Image3 MouseMove", "Image4 Click"};
const Runs kNextLine = {"comMsg Click"};
const Runs kRock = {"gu(0) Click"};

// What a press runs is the same whichever way the player presses; a control
// the pointer could not press now runs nothing, whichever way.
const std::vector<PressCase> kPresses = {
    {"StartByPointer", Moment::Title, Image1, Way::Pointer, kStart},
    {"StartByKey", Moment::Title, Image1, Way::Key, kStart},
    {"StartByAction", Moment::Title, Image1, Way::Action, kStart},
    {"ExitByPointer", Moment::Title, Image3, Way::Pointer, kExit},
    {"ExitByKey", Moment::Title, Image3, Way::Key, kExit},
    {"ExitByAction", Moment::Title, Image3, Way::Action, kExit},
    {"HiddenLitStartByKey", Moment::Title, Image2, Way::Key, kNothing},
    {"HiddenLitStartByAction", Moment::Title, Image2, Way::Action, kNothing},
    {"HiddenMessageButtonByKey", Moment::Title, comMsg, Way::Key, kNothing},
    {"HiddenMessageButtonByAction", Moment::Title, comMsg, Way::Action, kNothing},
    {"HiddenHandByAction", Moment::Title, gu0, Way::Action, kNothing},
    {"MessageButtonByPointer", Moment::FirstLine, comMsg, Way::Pointer, kNextLine},
    {"MessageButtonByKey", Moment::FirstLine, comMsg, Way::Key, kNextLine},
    {"MessageButtonByAction", Moment::FirstLine, comMsg, Way::Action, kNextLine},
    {"DisabledHandByPointer", Moment::FirstLine, gu0, Way::Pointer, kNothing},
    {"DisabledHandByKey", Moment::FirstLine, gu0, Way::Key, kNothing},
    {"DisabledHandByAction", Moment::FirstLine, gu0, Way::Action, kNothing},
    {"CoveredStartByPointer", Moment::FirstLine, Image1, Way::Pointer, kNothing},
    {"CoveredStartByKey", Moment::FirstLine, Image1, Way::Key, kNothing},
    {"CoveredStartByAction", Moment::FirstLine, Image1, Way::Action, kNothing},
    {"CoveredExitByAction", Moment::FirstLine, Image3, Way::Action, kNothing},
    {"HandByPointer", Moment::HandsOffered, gu0, Way::Pointer, kRock},
    {"HandByKey", Moment::HandsOffered, gu0, Way::Key, kRock},
    {"HandByAction", Moment::HandsOffered, gu0, Way::Action, kRock},
    {"DisabledMessageButtonByAction", Moment::HandsOffered, comMsg, Way::Action, kNothing},
    {"LitExitUnderItsMessageByPointer", Moment::ExitMessageOpen, Image4, Way::Pointer, kNothing},
    {"LitExitUnderItsMessageByKey", Moment::ExitMessageOpen, Image4, Way::Key, kNothing},
    {"LitExitUnderItsMessageByAction", Moment::ExitMessageOpen, Image4, Way::Action, kNothing},
    {"StartUnderTheExitMessageByAction", Moment::ExitMessageOpen, Image1, Way::Action, kNothing},
};

// Enough Tabs to go round every control the keyboard reaches.
constexpr int kMostTabs = 8;

// The control as a screen reader sees it; the Action way and the ScreenReaderView state both go
// through this interface.
QAccessibleInterface* readerView(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

// A point of the window that no control covers; not the origin, which the
// test pointer takes for the window's centre.
QPoint bareWindowPoint(const QWidget& form)
{
    // Samples every fourth pixel from (4,4) on, row by row, so the loop never returns the origin.
    // If childAt(4,4) is null, (4,4) is the answer.
    constexpr int kStep = 4;
    for (int y = kStep; y < form.height(); y += kStep) {
        for (int x = kStep; x < form.width(); x += kStep) {
            if (form.childAt(x, y) == nullptr) {
                return {x, y};
            }
        }
    }
    // A default QPoint when every sampled point is covered by a control.
    return {};
}

// Presses the control once. With Key, a control that no Tab focuses gets no press at all, so it
// can only match an empty handler list.
void pressByWay(WindowDriver& window, Control control, Way way)
{
    QWidget* widget = window.widget(control);
    QWidget& form = window.session().form();
    // rect() is in the widget's own coordinates, so a 100×40 control gives (49,19).
    const QPoint centre = widget->rect().center();
    switch (way) {
    case Way::Pointer:
        // The move comes before the click so that the control sees the pointer arrive, as it would
        // from a player.
        movePointer(widget, centre);
        clickPointer(widget, centre);
        return;
    case Way::Key:
        // Tab as a player would until the control has the focus; one that
        // Tab never reaches is not pressed.
        for (int tabs = 0; tabs < kMostTabs && form.focusWidget() != widget; ++tabs) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        }
        if (form.focusWidget() == widget) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        }
        return;
    case Way::Action:
        // Skips both the pointer and the focus; whether anything runs is left to the control's own
        // press action.
        readerView(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return;
    }
}

// Each case gets a fresh WindowDriver, so no state carries over between parameters.
class PressWays : public ::testing::TestWithParam<PressCase> {
protected:
    void SetUp() override
    {
        // Key presses go to the form, so it must be the active window before any case runs; the
        // ASSERT ends SetUp if it never becomes active.
        window.session().form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window.session().form()));
        // Every case starts with the scripted runtime's random set to 0.0F.
        window.script().setRandom(0.0F);
    }

    void reach(Moment moment)
    {
        if (moment == Moment::FirstLine || moment == Moment::HandsOffered) {
            window.startGame();
            // The pointer crosses the window's margin onto an uncovered point, which shows the
            // title images again under the stage; the assert confirms both are shown.
            movePointer(&window.session().form(), bareWindowPoint(window.session().form()));
            ASSERT_TRUE(window.isShown(Image1) && window.isShown(Image3));
        }
        if (moment == Moment::HandsOffered) {
            // Plays on until gu0 is enabled, which is the HandsOffered state.
            window.playUntil([&] { return window.widget(gu0)->isEnabled(); });
        }
        // Clears the runs made while getting here, so only the press under test is compared.
        window.clearHandlersRun();
    }

    WindowDriver window;
};

TEST_P(PressWays, RunWhatThePointerWouldAndNothingElse)
{
    const PressCase& press = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(press.moment));
    // Any box the press opens is answered by this answerer, so the press cannot block.
    if (press.moment != Moment::ExitMessageOpen) {
        const BoxAnswerer answerer;
        pressByWay(window, press.control, press.way);
        EXPECT_EQ(window.handlersRun(), press.handlers);
        return;
    }
    // Pressed once, under the first box. A box that the press opened would
    // open inside this answer, so another answerer stands by for it.
    std::optional<Runs> underTheBox;
    // Expected to stay 0: a press under the exit's box must open no further box.
    std::size_t boxesOpenedUnder = 0;
    const BoxAnswerer answerer([&](const BoxAnswerer::Box& /*box*/) {
        // The answer may be called for more than one box; only the first makes the press.
        if (underTheBox) {
            return;
        }
        // Leaving by the exit button has already run handlers, so only the entries added after
        // this size belong to the press.
        const std::size_t before = window.handlersRun().size();
        underTheBox.emplace();
        // Answers any box that opens while the press runs inside this answer.
        const BoxAnswerer standingBy;
        pressByWay(window, press.control, press.way);
        // Copies only the tail of handlersRun, from index before to the end.
        underTheBox->assign(window.handlersRun().begin() + static_cast<std::ptrdiff_t>(before),
                            window.handlersRun().end());
        boxesOpenedUnder = standingBy.boxes().size();
    });
    // Opens the exit's box, whose answer makes the press.
    window.leaveByExitButton();
    // If no box opened, the press never happened and the case fails here.
    ASSERT_TRUE(underTheBox.has_value());
    EXPECT_EQ(*underTheBox, press.handlers);
    EXPECT_EQ(boxesOpenedUnder, 0U);
}

INSTANTIATE_TEST_SUITE_P(Presses, PressWays, ::testing::ValuesIn(kPresses), kCaseName);

// showing is true when a screen reader should report the control as neither invisible nor
// offscreen.
struct ShowingCase : NamedCase {
    Moment moment;
    Control control;
    bool showing;
};

// Shown and not covered: what a screen reader may offer the player.
const std::vector<ShowingCase> kShowings = {
    {"StartAtTheTitle", Moment::Title, Image1, true},
    {"ExitAtTheTitle", Moment::Title, Image3, true},
    {"StartUnderTheStage", Moment::FirstLine, Image1, false},
    {"ExitUnderTheStage", Moment::FirstLine, Image3, false},
    {"MessageButtonInTheGame", Moment::FirstLine, comMsg, true},
};

// No key presses here, so the fixture neither activates the window nor sets the random value.
class ScreenReaderView : public ::testing::TestWithParam<ShowingCase> {
protected:
    WindowDriver window;
};

TEST_P(ScreenReaderView, ShowsOnlyWhatIsOnTheScreen)
{
    const ShowingCase& showing = GetParam();
    // The same route to FirstLine as reach(), without its assert.
    if (showing.moment == Moment::FirstLine) {
        window.startGame();
        movePointer(&window.session().form(), bareWindowPoint(window.session().form()));
    }
    // The control must be visible first, so a false result means covered rather than hidden;
    // StartUnderTheStage is visible yet expects false.
    ASSERT_TRUE(window.isShown(showing.control));
    const QAccessible::State state = readerView(window.widget(showing.control))->state();
    // Showing means both flags are clear.
    EXPECT_EQ(!state.invisible && !state.offscreen, showing.showing);
}

INSTANTIATE_TEST_SUITE_P(Controls, ScreenReaderView, ::testing::ValuesIn(kShowings), kCaseName);

} // namespace
