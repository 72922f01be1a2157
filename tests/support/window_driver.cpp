// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/window_driver.h"

#include "app/miracorte_application.h"
#include "tests/support/pointer.h"

#include <QLabel>
#include <QTest>

namespace {

// The session keeps a reference to its description for the whole run.
const ApplicationDescription& application()
{
    static const ApplicationDescription description = miraCorteApplication();
    return description;
}

} // namespace

WindowDriver::WindowDriver()
    : session_(application(), [this](FormsRuntime& real) {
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
