// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "web/page_timeline.h"

void PageTimeline::play(std::function<void()> step)
{
    waiting_.push_back(std::move(step));
    drain();
}

void PageTimeline::playBox(std::function<void()> openBox)
{
    play([this, openBox = std::move(openBox)] {
        // The flag is set inside the step, so drain stops right after the box opens and every step
        // behind it stays queued.
        boxOpen_ = true;
        openBox();
    });
}

void PageTimeline::boxClosed()
{
    boxOpen_ = false;
    drain();
}

void PageTimeline::drain()
{
    while (!boxOpen_ && !waiting_.empty()) {
        // The step is moved out and popped before it runs, so a step played from inside it queues
        // behind the rest and order holds.
        const std::function<void()> step = std::move(waiting_.front());
        waiting_.pop_front();
        step();
    }
}
