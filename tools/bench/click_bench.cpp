// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// What one click costs in the real window: the handler and the repaint of
// the whole window, for the message button, a hand button and the start
// button of every game after the first; and the peak memory of the whole
// session beside that of a bare Qt window.
#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "qt/forms_main.h"
#include "resident_memory.h"
#include "spread.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t kClicksPerKind = 5000;
constexpr int kFloorRuns = 5;
// Enough mappings to cover all but a few hundred KiB of the session's memory.
constexpr std::size_t kResidentRows = 16;
// As in a fresh process's first start click: the window idles first.
constexpr int kIdleMilliseconds = 300;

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

    void print(const char* what) const
    {
        const Spread s = spreadOf(microseconds);
        std::printf("  %-26s n %5zu   min %7.1f   median %7.1f   p99 %7.1f   max %7.1f us\n", what, s.n, s.min,
                    s.median, s.p99, s.max);
    }
};

double timedClick(WindowDriver& window, Control control)
{
    const auto started = std::chrono::steady_clock::now();
    clickPointer(window.widget(control));
    window.session().form().repaint();
    const auto finished = std::chrono::steady_clock::now();
    // The driver writes down what each handler showed, for tests; over
    // thousands of clicks that record would outgrow the game itself.
    window.script().clearHandlerRuns();
    return std::chrono::duration<double, std::micro>(finished - started).count();
}

double startClick(WindowDriver& window)
{
    lightStartButton(window.session());
    return timedClick(window, Control::Image2);
}

double peakMebibytes(const rusage& usage)
{
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The floor: the peak memory of a bare window of the game's size, on the
// same platform, up to its first frame.
double barePeakMebibytes()
{
    std::vector<double> peaks;
    for (int run = 0; run < kFloorRuns; ++run) {
        const pid_t child = fork();
        if (child == 0) {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            execl(MINIMAL_WINDOW, MINIMAL_WINDOW, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        peaks.push_back(peakMebibytes(usage));
    }
    return spreadOf(peaks).median;
}

} // namespace

int main(int argc, char* argv[])
{
    // As the game's main() holds it, for the same memory figures.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication application(argc, argv);
    prepareApplication(miraCorteApplication(), miraCorteDesktop());
    WindowDriver window;
    if (!window.session().form().isVisible()) {
        std::fprintf(stderr, "click_bench: the window never showed\n");
        return 1;
    }

    constexpr std::array kHands = {Control::gu0, Control::ty2, Control::pa1};
    Figures message;
    Figures hand;
    Figures start;
    std::size_t throws = 0;
    std::size_t games = 1;
    // The first start click has its own row, from fresh processes, in startup_bench.
    QTest::qWait(kIdleMilliseconds);
    window.startGame();
    while (!message.full() || !hand.full()) {
        if (!window.isShown(Control::comMsg)) {
            start.record(startClick(window));
            ++games;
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
    start.print("start button, later games");

    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    const double session = peakMebibytes(self);
    const double bare = barePeakMebibytes();
    std::printf("peak RSS over the session (%zu games): %.1f MiB; bare window to its first frame %.1f MiB; "
                "ratio %.2f (target 1.35)\n",
                games, session, bare, session / bare);
    printResidentMemory(kResidentRows);
    return 0;
}
