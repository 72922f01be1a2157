// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/box_answerer.h"
#include "tests/support/named_case.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using enum Control;
using Runs = std::vector<std::string>;

enum class Moment {
    Title,
    // The first line, with the title images shown again under the stage by
    // the pointer crossing the window's margin.
    FirstLine,
    HandsOffered,
    ExitMessageOpen,
};

// The press action of assistive technology, or its focus action followed
// by Space where the focus went.
enum class Way { Pointer, Key, Action, FocusAction };

struct PressCase : NamedCase {
    Moment moment;
    Control control;
    Way way;
    Runs handlers;
};

const Runs kNothing;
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
    {"CoveredStartByFocusAction", Moment::FirstLine, Image1, Way::FocusAction, kNothing},
    {"MessageButtonByFocusAction", Moment::FirstLine, comMsg, Way::FocusAction, kNextLine},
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

QAccessibleInterface* readerView(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

// A point of the window that no control covers; not the origin, which the
// test pointer takes for the window's centre.
QPoint bareWindowPoint(const QWidget& form)
{
    constexpr int kStep = 4;
    for (int y = kStep; y < form.height(); y += kStep) {
        for (int x = kStep; x < form.width(); x += kStep) {
            if (form.childAt(x, y) == nullptr) {
                return {x, y};
            }
        }
    }
    return {};
}

// Tabs as a player would until the control has the focus; false when Tab
// never reaches it.
bool tabTo(QWidget& form, const QWidget* control)
{
    for (int tabs = 0; tabs < kMostTabs && form.focusWidget() != control; ++tabs) {
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    }
    return form.focusWidget() == control;
}

void pressByWay(WindowDriver& window, Control control, Way way)
{
    QWidget* widget = window.widget(control);
    QWidget& form = window.session().form();
    const QPoint centre = widget->rect().center();
    switch (way) {
    case Way::Pointer:
        movePointer(widget, centre);
        clickPointer(widget, centre);
        return;
    case Way::Key:
        // One that Tab never reaches is not pressed.
        if (tabTo(form, widget)) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        }
        return;
    case Way::Action:
        readerView(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return;
    case Way::FocusAction:
        readerView(widget)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        if (form.focusWidget() == widget) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        }
        return;
    }
}

template <typename Case>
class PressWaysFixture : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        window.session().form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window.session().form()));
        window.script().setRandom(0.0F);
    }

    void reach(Moment moment)
    {
        if (moment == Moment::FirstLine || moment == Moment::HandsOffered) {
            window.startGame();
            movePointer(&window.session().form(), bareWindowPoint(window.session().form()));
            ASSERT_TRUE(window.isShown(Image1) && window.isShown(Image3));
        }
        if (moment == Moment::HandsOffered) {
            window.playUntil([&] { return window.widget(gu0)->isEnabled(); });
        }
        window.clearHandlersRun();
    }

    WindowDriver window;
};

using PressWays = PressWaysFixture<PressCase>;

TEST_P(PressWays, RunWhatThePointerWouldAndNothingElse)
{
    const PressCase& press = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(press.moment));
    if (press.moment != Moment::ExitMessageOpen) {
        const BoxAnswerer answerer;
        pressByWay(window, press.control, press.way);
        EXPECT_EQ(window.handlersRun(), press.handlers);
        return;
    }
    // Pressed once, under the first box. A box that the press opened would
    // open inside this answer, so another answerer stands by for it.
    std::optional<Runs> underTheBox;
    std::size_t boxesOpenedUnder = 0;
    const BoxAnswerer answerer([&](const BoxAnswerer::Box& /*box*/) {
        if (underTheBox) {
            return;
        }
        const std::size_t before = window.handlersRun().size();
        underTheBox.emplace();
        const BoxAnswerer standingBy;
        pressByWay(window, press.control, press.way);
        underTheBox->assign(window.handlersRun().begin() + static_cast<std::ptrdiff_t>(before),
                            window.handlersRun().end());
        boxesOpenedUnder = standingBy.boxes().size();
    });
    window.leaveByExitButton();
    ASSERT_TRUE(underTheBox.has_value());
    EXPECT_EQ(*underTheBox, press.handlers);
    EXPECT_EQ(boxesOpenedUnder, 0U);
}

INSTANTIATE_TEST_SUITE_P(Presses, PressWays, ::testing::ValuesIn(kPresses), kCaseName);

struct KeyCase : NamedCase {
    Moment moment;
    Qt::Key key;
    // Auto-repeated presses while the key is held.
    int repeats;
    Runs handlers;
};

// However long a key is held, it presses once: the control with the focus
// when it went down, with the handlers of one press.
const std::vector<KeyCase> kKeys = {
    {"SpaceOnStart", Moment::Title, Qt::Key_Space, 0, kStart},
    {"HeldSpaceOnStart", Moment::Title, Qt::Key_Space, 3, kStart},
    {"HeldReturnOnStart", Moment::Title, Qt::Key_Return, 3, kStart},
    {"SpaceOnMessageButton", Moment::FirstLine, Qt::Key_Space, 0, kNextLine},
    {"ReturnOnMessageButton", Moment::FirstLine, Qt::Key_Return, 0, kNextLine},
    {"HeldSpaceOnMessageButton", Moment::FirstLine, Qt::Key_Space, 3, kNextLine},
    {"HeldReturnOnMessageButton", Moment::FirstLine, Qt::Key_Return, 3, kNextLine},
    {"HeldSpaceOnHand", Moment::HandsOffered, Qt::Key_Space, 3, kRock},
    {"HeldReturnOnHand", Moment::HandsOffered, Qt::Key_Return, 3, kRock},
};

// As the window system delivers a held key: the press, then a release and a
// press marked as repeated for each repeat, then the release.
void holdKey(QWidget& form, Qt::Key key, int repeats)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto send = [&](QEvent::Type type, bool repeated) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeated);
        QCoreApplication::sendEvent(form.windowHandle(), &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

using HeldKeys = PressWaysFixture<KeyCase>;

TEST_P(HeldKeys, PressOnceWhateverTheRepeats)
{
    const KeyCase& key = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(key.moment));
    holdKey(window.session().form(), key.key, key.repeats);
    EXPECT_EQ(window.handlersRun(), key.handlers);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeys, ::testing::ValuesIn(kKeys), kCaseName);

struct HoverCase : NamedCase {
    Moment moment;
    Control focused;
    // Where the pointer goes, in turn; Form1 for a bare point of the window.
    std::vector<Control> path;
    Control focusAfter;
};

// The pointer passing over the window leaves the keyboard's focus on the
// same control; a title button keeps it in either look.
const std::vector<HoverCase> kHovers = {
    {"OverFocusedStart", Moment::Title, Image1, {Image1}, Image2},
    {"OverFocusedExit", Moment::Title, Image3, {Image3}, Image4},
    {"OverFocusedStartThenAway", Moment::Title, Image1, {Image1, Form1}, Image1},
    {"OverExitWhileStartFocused", Moment::Title, Image1, {Image3}, Image1},
    {"OverFocusedMessageButton", Moment::FirstLine, comMsg, {comMsg}, comMsg},
    {"OverFocusedHand", Moment::HandsOffered, gu0, {gu0, Form1}, gu0},
};

using Hovering = PressWaysFixture<HoverCase>;

TEST_P(Hovering, LeavesTheFocusWhereItIs)
{
    const HoverCase& hover = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(hover.moment));
    QWidget& form = window.session().form();
    ASSERT_TRUE(tabTo(form, window.widget(hover.focused)));
    for (const Control over : hover.path) {
        QWidget* widget = over == Form1 ? &form : window.widget(over);
        movePointer(widget, over == Form1 ? bareWindowPoint(form) : widget->rect().center());
    }
    EXPECT_EQ(window.session().runtime().window().control(form.focusWidget()), hover.focusAfter);
}

INSTANTIATE_TEST_SUITE_P(Pointer, Hovering, ::testing::ValuesIn(kHovers), kCaseName);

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

class ScreenReaderView : public ::testing::TestWithParam<ShowingCase> {
protected:
    WindowDriver window;
};

TEST_P(ScreenReaderView, ShowsOnlyWhatIsOnTheScreen)
{
    const ShowingCase& showing = GetParam();
    if (showing.moment == Moment::FirstLine) {
        window.startGame();
        movePointer(&window.session().form(), bareWindowPoint(window.session().form()));
    }
    ASSERT_TRUE(window.isShown(showing.control));
    const QAccessible::State state = readerView(window.widget(showing.control))->state();
    EXPECT_EQ(!state.invisible && !state.offscreen, showing.showing);
}

INSTANTIATE_TEST_SUITE_P(Controls, ScreenReaderView, ::testing::ValuesIn(kShowings), kCaseName);

} // namespace
