// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// What one click costs in the real window: the handler and the repaint of
// the whole window, for the message button and for a hand button.
#include "app/form_session.h"
#include "app/forms_main.h"
#include "app/miracorte_application.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kClicksPerKind = 5000;

struct Figures {
    std::vector<double> microseconds;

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

double timedClick(FormSession& session, Control control)
{
    const auto started = std::chrono::steady_clock::now();
    QTest::mouseClick(session.widget(control), Qt::LeftButton);
    session.form().repaint();
    const auto finished = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(finished - started).count();
}

void startGame(FormSession& session)
{
    QTest::mouseMove(session.widget(Control::Image1));
    QTest::mouseClick(session.widget(Control::Image2), Qt::LeftButton);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    prepareApplication(miraCorteApplication());
    FormSession session(miraCorteApplication());
    session.load();
    session.show();
    QTest::qWaitForWindowExposed(&session.form());

    constexpr std::array kHands = {Control::gu0, Control::ty2, Control::pa1};
    Figures message;
    Figures hand;
    std::size_t throws = 0;
    while (message.microseconds.size() < kClicksPerKind || hand.microseconds.size() < kClicksPerKind) {
        if (!session.widget(Control::comMsg)->isVisible()) {
            startGame(session);
        } else if (session.widget(Control::comMsg)->isEnabled()) {
            message.microseconds.push_back(timedClick(session, Control::comMsg));
        } else {
            hand.microseconds.push_back(timedClick(session, kHands.at(throws++ % kHands.size())));
        }
    }
    std::printf("click cost, handler and repaint of the window, platform %s\n",
                qPrintable(QGuiApplication::platformName()));
    message.print("message button");
    hand.print("hand buttons");
    return 0;
}
