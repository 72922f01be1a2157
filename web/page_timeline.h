// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <functional>

// What the page shows, in the order the program asked for it. A message box
// holds the desktop's handler until it is closed; a page cannot wait, so the
// handler runs on and what it asks for after the box waits here instead,
// shown only once the box is closed: the window keeps its look behind the
// box, and an end asked for after the box comes after it, as on the desktop.
class PageTimeline {
public:
    // Shows at once, or after the boxes before it are closed.
    void play(std::function<void()> step);
    // A step that opens a box: the steps after it wait for boxClosed().
    void playBox(std::function<void()> openBox);
    void boxClosed();
    bool boxOpen() const { return boxOpen_; }

private:
    void drain();

    std::deque<std::function<void()>> waiting_;
    bool boxOpen_ = false;
};
