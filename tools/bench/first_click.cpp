// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The first click on the start button in a fresh process: the real window
// is shown, left idle as long as a player takes at the least to reach the
// button, then the start button is lit and clicked. Prints the click, its
// handler and the repaint of the whole window, in microseconds.
#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "qt/forms_main.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdio>

namespace {

// Well under any player's first reach for the button after the window shows.
constexpr int kIdleMilliseconds = 300;

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    prepareApplication(miraCorteApplication(), miraCorteDesktop());
    WindowDriver window;
    QTest::qWait(kIdleMilliseconds);
    lightStartButton(window.session());

    const auto started = std::chrono::steady_clock::now();
    pressLitStartButton(window.session());
    window.session().form().repaint();
    const auto finished = std::chrono::steady_clock::now();

    if (!window.isShown(Control::Frame1)) {
        std::fprintf(stderr, "first_click: the click opened no game\n");
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::micro>(finished - started).count());
    return 0;
}
