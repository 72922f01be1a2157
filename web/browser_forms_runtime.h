// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/checked_forms_runtime.h"
#include "web/page_timeline.h"

#include <functional>

// The runtime on a web page: the same window description, control-call
// table and accessible texts as the desktop's, drawn with the page's
// elements by web/page/window_page.js.
//
// Does as the desktop runtime does:
//  [x] every control placed from the window description in pixels, with its
//      colours, font, caption, picture (@2x on dense screens), stacking;
//  [x] the property calls answered with the same statuses from the same table;
//  [x] pointer, touch (a tap moves the pointer there, then clicks), the same
//      Tab order and Space/Return presses, the same accessible names and roles;
//  [x] the clock-seeded random source.
// Answers differently, because a page is not a desktop:
//  [ ] the window frame is drawn in the page: caption and close box, which
//      runs the window's Unload path as the desktop's close box does;
//  [ ] a page cannot block, so the message box does not hold the handler:
//      the page shows the box at once and plays what the handler did after
//      it only when the box is closed (see PageTimeline), which the player
//      cannot tell from a box that holds the handler;
//  [ ] ending the program takes the window off the page and leaves one line
//      saying so, with a way to start again; there is no exit status to read;
//  [ ] the page draws the window from the same description, written at build
//      time, as it opens; the program takes it over when it has loaded, runs
//      the Load handler and from then on gets the events (a press before
//      that, in the first tenths of a second, is lost).
class BrowserFormsRuntime : public CheckedFormsRuntime {
public:
    BrowserFormsRuntime(PageTimeline& timeline, std::function<void()> endProgram);

    void messageBox(std::u16string_view prompt) override;
    void end() override;

private:
    void showCaption(Control label, std::u16string_view text) override;
    void showVisible(Control control, bool visible) override;
    void showEnabled(Control button, bool enabled) override;
    void showWidth(Control shape, float twips) override;

    PageTimeline& timeline_;
    std::function<void()> endProgram_;
};
