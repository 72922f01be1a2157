// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/named_case.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using enum Control;

// What each title handler writes, so that a run can be named by its writes.
const std::map<std::string_view, std::string> kHandlerByWrites = {
    {title_writes::kRest, "Form_MouseMove"},
    {title_writes::kStartLit, "Image1_MouseMove"},
    {title_writes::kExitLit, "Image3_MouseMove"},
    {title_writes::kStartGame, "Image2_Click"},
};

// A drag presses at the point and moves 5 pixels right with the button held.
enum class Action { Move, Click, Drag };

struct Step {
    Action action;
    // The place, named by the control it lies in; the window finds the
    // control that actually takes the pointer there.
    Control over;
    // In the coordinates of over.
    QPoint at;
};

// One routed event: inGame starts a game first, before sets the scene without being recorded, step
// is the event measured, and handlersRun lists the handlers it must reach, in order.
struct RoutingCase : NamedCase {
    bool inGame;
    std::vector<Step> before;
    Step step;
    std::vector<std::string> handlersRun;
};

// Points in the coordinates of `over`. The left-edge strips of the normal
// looks are x 0..1 of Image1 and 0..3 of Image3.
const std::vector<RoutingCase> kCases = {
    {"MoveOverStartButton", false, {}, {Action::Move, Image1, {100, 40}}, {"Image1_MouseMove"}},
    {"MoveOverExitButton", false, {}, {Action::Move, Image3, {90, 40}}, {"Image3_MouseMove"}},
    {"MoveOverBareWindow", false, {}, {Action::Move, Form1, {40, 40}}, {"Form_MouseMove"}},
    {"MoveAboveStartButtonAtRest", false, {}, {Action::Move, Image2, {100, 3}}, {"Form_MouseMove"}},
    {"MoveOnLitStartButton", false, {{Action::Move, Image1, {100, 40}}}, {Action::Move, Image2, {120, 50}}, {}},
    {"MoveOnLitStartButtonBand", false, {{Action::Move, Image1, {100, 40}}}, {Action::Move, Image2, {100, 3}}, {}},
    {"MoveFromLitStartToExit",
     false,
     {{Action::Move, Image1, {100, 40}}},
     {Action::Move, Image3, {90, 40}},
     {"Image3_MouseMove"}},
    {"MoveFromLitExitToStart",
     false,
     {{Action::Move, Image3, {90, 40}}},
     {Action::Move, Image1, {100, 40}},
     {"Image1_MouseMove"}},
    {"StartStripLightsThenRests",
     false,
     {{Action::Move, Image1, {1, 40}}},
     {Action::Move, Image1, {0, 41}},
     {"Form_MouseMove"}},
    {"StartStripAtRestLights", false, {}, {Action::Move, Image1, {1, 40}}, {"Image1_MouseMove"}},
    {"ExitStripLightsThenRests",
     false,
     {{Action::Move, Image3, {3, 40}}},
     {Action::Move, Image3, {2, 41}},
     {"Form_MouseMove"}},
    {"ClickInStartStripDoesNothing",
     false,
     {{Action::Move, Image1, {1, 40}}, {Action::Move, Image1, {0, 41}}},
     {Action::Click, Image1, {0, 41}},
     {}},
    {"ClickOnLitStartButtonStartsAGame",
     false,
     {{Action::Move, Image1, {100, 40}}},
     {Action::Click, Image2, {100, 50}},
     {"Image2_Click"}},
    {"ClickOnBareWindowDoesNothing", false, {{Action::Move, Form1, {40, 40}}}, {Action::Click, Form1, {40, 40}}, {}},
    {"MoveOverStagePicture", true, {}, {Action::Move, pic1, {100, 100}}, {}},
    {"ClickOnStagePicture", true, {{Action::Move, pic1, {100, 100}}}, {Action::Click, pic1, {100, 100}}, {}},
    {"DragOnStagePicture", true, {{Action::Move, pic1, {100, 100}}}, {Action::Drag, pic1, {100, 100}}, {}},
    {"DragOnBareWindow", false, {{Action::Move, Form1, {40, 40}}}, {Action::Drag, Form1, {40, 40}}, {"Form_MouseMove"}},
    {"DragOnLitStartButton",
     false,
     {{Action::Move, Image1, {100, 40}}},
     {Action::Drag, Image2, {100, 50}},
     {"Image2_Click"}},
    {"MoveOverDialogueLine", true, {}, {Action::Move, lblMsg, {100, 30}}, {}},
    {"ClickOnDialogueLine", true, {{Action::Move, lblMsg, {100, 30}}}, {Action::Click, lblMsg, {100, 30}}, {}},
    {"MoveOverPanel", true, {}, {Action::Move, Frame1, {200, 100}}, {}},
    {"MoveOverGaugeCaption", true, {}, {Action::Move, Label3_0, {20, 8}}, {}},
    {"MoveOverLifeBar", true, {}, {Action::Move, tLife1, {80, 12}}, {}},
    {"ClickOnLifeBar", true, {{Action::Move, tLife1, {80, 12}}}, {Action::Click, tLife1, {80, 12}}, {}},
    {"ClickOnLockedHandButton", true, {{Action::Move, gu0, {40, 40}}}, {Action::Click, gu0, {40, 40}}, {}},
    {"MoveOverMessageButton", true, {}, {Action::Move, comMsg, {100, 10}}, {}},
    {"MoveOverMarginInGame", true, {}, {Action::Move, Form1, {3, 200}}, {"Form_MouseMove"}},
};

// Resolves the control to its widget and sends the pointer action at the point inside it.
void perform(WindowDriver& window, const Step& step)
{
    QWidget* over = window.widget(step.over);
    switch (step.action) {
    case Action::Move:
        movePointer(over, step.at);
        break;
    case Action::Click:
        clickPointer(over, step.at);
        break;
    case Action::Drag:
        // A drag ends five pixels right of where it pressed.
        dragPointer(over, step.at, step.at + QPoint(5, 0));
        break;
    }
}

// Turns each recorded run, known by what it wrote, into a handler name; writes that match no
// handler are kept as "writes …" so that a failure shows them.
std::vector<std::string> handlersRun(const std::vector<std::string>& runs)
{
    std::vector<std::string> names;
    for (const std::string& writes : runs) {
        const auto known = kHandlerByWrites.find(writes);
        names.push_back(known != kHandlerByWrites.end() ? known->second : "writes " + writes);
    }
    return names;
}

// gtest builds a new fixture for each case, so every case starts from a new window on the title.
class EventRouting : public ::testing::TestWithParam<RoutingCase> {
protected:
    WindowDriver window;
};

TEST_P(EventRouting, OnlyTheWiredEventReachesItsHandler)
{
    const RoutingCase& routing = GetParam();
    if (routing.inGame) {
        window.startGame();
    }
    for (const Step& step : routing.before) {
        perform(window, step);
    }
    // Cleared after the setup steps, so only the measured step's runs are compared.
    window.script().clearHandlerRuns();
    perform(window, routing.step);
    // An empty list means the step reached no handler, as on a lit button or most game controls.
    EXPECT_EQ(handlersRun(window.script().handlerRuns()), routing.handlersRun);
}

// kCaseName names each instance after its case.
INSTANTIATE_TEST_SUITE_P(TitleAndGame, EventRouting, ::testing::ValuesIn(kCases), kCaseName);

} // namespace
