// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "first_paint_probe.h"

#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void reportAndLeave()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    constexpr long long kNanosecondsPerSecond = 1'000'000'000LL;
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec);
    std::fflush(stdout);
    // Teardown is not part of start-up; leaving at once keeps it out of the figures.
    std::_Exit(0);
}

} // namespace

void FirstPaintProbe::watch(QObject* window)
{
    window->installEventFilter(new FirstPaintProbe(window));
}

bool FirstPaintProbe::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // The paint is under way now; the next turn of the loop comes after it.
        QTimer::singleShot(0, &reportAndLeave);
    }
    return false;
}
