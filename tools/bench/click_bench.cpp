// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// What one click costs in the real window: the handler and the repaint of
// the whole window, for the message button and for a hand button.
#include "app/miracorte_application.h"
#include "qt/forms_main.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t kClicksPerKind = 5000;

struct Figures {
    std::vector<double> microseconds;

    bool full() const { return microseconds.size() >= kClicksPerKind; }

    // Clicks past the sample size still move the game on, unrecorded.
    void record(double sample)
    {
        if (!full()) {
            microseconds.push_back(sample);
        }
    }

    void print(const char* what)
    {
        std::sort(microseconds.begin(), microseconds.end());
        const auto at = [this](double share) {
            return microseconds.at(static_cast<std::size_t>(share * static_cast<double>(microseconds.size() - 1)));
        };
        std::printf("  %-22s %5zu clicks   median %7.1f us   p99 %7.1f us   max %7.1f us\n", what,
                    microseconds.size(), at(0.5), at(0.99), microseconds.back());
    }
};

double timedClick(WindowDriver& window, Control control)
{
    const auto started = std::chrono::steady_clock::now();
    clickPointer(window.widget(control));
    window.session().form().repaint();
    const auto finished = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(finished - started).count();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    prepareApplication(miraCorteApplication());
    WindowDriver window;
    if (!window.session().form().isVisible()) {
        std::fprintf(stderr, "click_bench: the window never showed\n");
        return 1;
    }

    constexpr std::array kHands = {Control::gu0, Control::ty2, Control::pa1};
    Figures message;
    Figures hand;
    std::size_t throws = 0;
    while (!message.full() || !hand.full()) {
        if (!window.isShown(Control::comMsg)) {
            window.startGame();
        } else if (window.widget(Control::comMsg)->isEnabled()) {
            message.record(timedClick(window, Control::comMsg));
        } else {
            hand.record(timedClick(window, kHands.at(throws++ % kHands.size())));
        }
    }
    std::printf("click cost, handler and repaint of the window, platform %s\n",
                qPrintable(QGuiApplication::platformName()));
    message.print("message button");
    hand.print("hand buttons");
    return 0;
}
