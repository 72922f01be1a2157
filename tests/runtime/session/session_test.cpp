// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"
#include "runtime/error_report.h"
#include "runtime/session/session.h"
#include "tests/support/memory_runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using enum Control;

// Handlers that write down each event and fail as a test tells them.
struct Recorded {
    std::vector<Event> events;
    bool throwOther = false;
    bool showBox = false;
};
Recorded* recording = nullptr;

class RecordingHandlers : public EventHandlers {
public:
    void handle(FormsRuntime& runtime, Control /*control*/, Event event, const EventArgs& /*args*/) override
    {
        recording->events.push_back(event);
        if (recording->showBox) {
            runtime.messageBox(u"終了します");
            runtime.end();
        }
        if (recording->throwOther) {
            throw std::logic_error("a fault of the program itself");
        }
    }
};

ApplicationDescription recordingApplication()
{
    ApplicationDescription application = miraCorteApplication();
    application.makeHandlers = []() -> std::unique_ptr<EventHandlers> { return std::make_unique<RecordingHandlers>(); };
    return application;
}

class SessionRules : public ::testing::Test {
protected:
    SessionRules()
    {
        recording = &recorded;
        runtime.keepBoxesOpen();
        session.onEnded([this](int status) { endings.push_back(status); });
    }
    ~SessionRules() override { recording = nullptr; }

    Recorded recorded;
    MemoryRuntime runtime;
    Session session{recordingApplication(), runtime};
    std::vector<int> endings;
};

TEST_F(SessionRules, LoadRunsOnceHoweverOftenItIsAsked)
{
    session.load();
    session.load();
    EXPECT_EQ(recorded.events, std::vector<Event>{Event::Load});
}

// Not only a runtime error: any exception that leaves a handler is reported
// in an error box, and the program ends once, with the error status.
TEST_F(SessionRules, AnyOtherExceptionIsReportedAndEndsTheProgramOnce)
{
    session.load();
    recorded.throwOther = true;
    session.pointerMove(std::nullopt);
    ASSERT_EQ(runtime.messageBoxes().size(), 1U);
    EXPECT_EQ(runtime.messageBoxes().front(), errorReportText(internalErrorReport()));
    EXPECT_TRUE(endings.empty()) << "the end waits for the report's box";
    session.boxKey(Key::Return, false);
    EXPECT_EQ(endings, std::vector<int>{kErrorExitStatus});
    session.pointerMove(std::nullopt);
    session.closeWindow();
    EXPECT_EQ(endings.size(), 1U) << "no handler runs, and nothing ends twice, after the end";
    EXPECT_EQ(recorded.events.size(), 2U);
}

// While a box is open the window takes no input; a held key does not give
// OK, a stray one neither; then the end asked for behind the box comes.
TEST_F(SessionRules, AnOpenBoxHoldsTheInputAndTheEndBehindIt)
{
    session.load();
    recorded.showBox = true;
    session.pointerMove(std::nullopt);
    recorded.showBox = false;
    session.key(Key::Tab, false);
    session.pointerClick(Image1);
    session.closeWindow();
    session.boxKey(Key::Return, true);
    session.boxKey(Key::Other, false);
    EXPECT_TRUE(runtime.boxOpen());
    EXPECT_EQ(recorded.events.size(), 2U);
    EXPECT_TRUE(endings.empty());
    session.boxKey(Key::Escape, false);
    EXPECT_EQ(endings, std::vector<int>{0});
}

} // namespace
