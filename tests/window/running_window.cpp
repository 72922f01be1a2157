// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/window/running_window.h"

#include "app/miracorte_application.h"
#include "tests/window/pointer.h"

#include <QTest>

namespace {

// A function-local static, so miraCorteApplication() is built once and shared by every
// RunningWindow in the process.
const ApplicationDescription& application()
{
    static const ApplicationDescription description = miraCorteApplication();
    return description;
}

} // namespace

RunningWindow::RunningWindow()
    : session_(application(), [this](FormsRuntime& real) {
          auto script = std::make_unique<ScriptedRuntime>(real);
          script_ = script.get();
          return script;
      })
{
    session_.load();
    session_.show();
    (void)QTest::qWaitForWindowExposed(&session_.form());
}

bool RunningWindow::isShown(Control control) const
{
    return widget(control)->isVisible();
}

void RunningWindow::startGame()
{
    // Lights the start button with a pointer move over Image1, then clicks the lit Image2.
    movePointer(widget(Control::Image1), {100, 40});
    clickPointer(widget(Control::Image2), {100, 60});
}
