// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/window_driver.h"

#include "app/event_wiring.h"
#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "tests/support/pointer.h"

#include <QLabel>
#include <QTest>

#include <array>

namespace {

// Where the handlers of the session being built write down their runs.
std::vector<std::string>* nextHandlersRun = nullptr;

// The game's handlers, each run written down by its control and event.
class LoggedHandlers : public EventHandlers {
public:
    explicit LoggedHandlers(std::vector<std::string>& runs) : runs_(runs) {}

    void handle(FormsRuntime& runtime, Control control, Event event, const EventArgs& args) override
    {
        static constexpr std::array<const char*, 4> kEventNames = {"Load", "Unload", "MouseMove", "Click"};
        if (findHandler(control, event) != nullptr) {
            runs_.push_back(std::string(controlName(control)) + ' ' + kEventNames.at(static_cast<std::size_t>(event)));
        }
        game_->handle(runtime, control, event, args);
    }

private:
    std::vector<std::string>& runs_;
    std::unique_ptr<EventHandlers> game_ = miraCorteApplication().makeHandlers();
};

// The session keeps a reference to its description for the whole run.
const ApplicationDescription& loggingInto(std::vector<std::string>& runs)
{
    static const ApplicationDescription description = [] {
        ApplicationDescription logged = miraCorteApplication();
        logged.makeHandlers = []() -> std::unique_ptr<EventHandlers> {
            return std::make_unique<LoggedHandlers>(*nextHandlersRun);
        };
        return logged;
    }();
    nextHandlersRun = &runs;
    return description;
}

} // namespace

WindowDriver::WindowDriver()
    : session_(loggingInto(handlersRun_), miraCorteDesktop(), [this](FormsRuntime& real) {
          auto script = std::make_unique<ScriptedRuntime>(real);
          script_ = script.get();
          return script;
      })
{
    bool warm = false;
    const QMetaObject::Connection warming =
        QObject::connect(&session_, &FormSession::warmedUp, [&warm] { warm = true; });
    session_.load();
    session_.show();
    // The window gothic and the first game's pictures come after the first
    // frame; the window is played as a player finds it a moment later.
    (void)QTest::qWaitFor([&warm] { return warm; });
    QObject::disconnect(warming);
}

bool WindowDriver::isShown(Control control) const
{
    return widget(control)->isVisible();
}

QString WindowDriver::currentLine() const
{
    return qobject_cast<const QLabel*>(widget(Control::lblMsg))->text();
}

void WindowDriver::startGame()
{
    lightStartButton(session_);
    pressLitStartButton(session_);
}

int WindowDriver::playUntil(const std::function<bool()>& done, Control hand)
{
    int clicks = 0;
    for (; !done() && isShown(Control::Frame1) && clicks < kMostClicks; ++clicks) {
        clickPointer(widget(widget(hand)->isEnabled() ? hand : Control::comMsg));
    }
    return clicks;
}

void WindowDriver::leaveByExitButton()
{
    lightExitButton(session_);
    pressLitExitButton(session_);
}

void lightStartButton(const FormSession& session)
{
    movePointer(session.widget(Control::Image1), {100, 40});
}

void pressLitStartButton(const FormSession& session)
{
    clickPointer(session.widget(Control::Image2), {100, 60});
}

void lightExitButton(const FormSession& session)
{
    movePointer(session.widget(Control::Image3), {90, 40});
}

void pressLitExitButton(const FormSession& session)
{
    clickPointer(session.widget(Control::Image4), {90, 50});
}
