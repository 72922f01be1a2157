// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/session/checked_forms_runtime.h"
#include "web/page_timeline.h"

// The runtime on a web page: the same window description, control-call
// table, accessible texts and session as the desktop's, drawn with the
// page's elements by web/page/window_page.js.
//
// Implemented, as every runtime answers:
//  [x] every control placed from the window description in pixels, with its
//      colours, font, caption, picture (the double-density file on dense
//      screens) and stacking; the property calls' statuses from the shared
//      control-call table;
//  [x] the player's input handed to the session as it is: the pointer over
//      the window or an image, clicks and taps (a tap moves the pointer
//      there, then clicks), and every key; where the focus goes and what a
//      key presses is the session's;
//  [x] the focus shown where the session puts it; what a press changed read
//      out through one live region;
//  [x] assistive technology's press only where the pointer could press.
// Answers differently, because a page is not a desktop:
//  [ ] the window frame is drawn in the page: caption and close box, which
//      runs the window's Unload path as the desktop's close box does; the
//      close box has no key, as the window manager's has none;
//  [ ] a page cannot block, so the message box does not hold the handler:
//      the page shows the box at once and plays what the handler did after
//      it only when the box is closed (see PageTimeline); its keys go to the
//      session, which gives OK for Return, Space and Escape;
//  [ ] ending the program takes the window off the page and leaves one line
//      saying so, with a way to start again; there is no exit status to read;
//  [ ] the page draws the window from the same description, written at build
//      time, as it opens; the program takes it over when it has loaded.
class BrowserFormsRuntime : public CheckedFormsRuntime {
public:
    explicit BrowserFormsRuntime(PageTimeline& timeline);

    void showFocus(std::optional<Control> control) override;
    void announce(std::u16string_view text) override;

private:
    void showCaption(Control label, std::u16string_view text) override;
    void showVisible(Control control, bool visible) override;
    void showEnabled(Control button, bool enabled) override;
    void showWidth(Control shape, float twips) override;
    BoxClosed showBox(std::u16string_view text, bool error) override;

    PageTimeline& timeline_;
};
