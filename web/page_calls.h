// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

// The page's side, in web/page/page_library.js: each call hands one change
// to the window drawn by web/page/window_page.js. Texts are UTF-8, controls
// are numbered as in the control set.
extern "C" {
// Builds the window, hidden, from the description in JSON.
void mc_page_build(const char* windowJson);
void mc_page_show();
void mc_page_set_visible(int control, bool visible);
void mc_page_set_enabled(int control, bool enabled);
void mc_page_set_caption(int control, const char* text);
// A gauge's reading goes with its width; steps 0 when it has none.
void mc_page_set_width(int control, int pixels, int reading, int steps);
// The focus on a control, or on none (-1).
void mc_page_focus(int control);
// Read out by a screen reader, whatever has the focus.
void mc_page_announce(const char* text);
// A modal box titled with the window caption; the page calls mc_box_closed().
void mc_page_show_box(const char* text, bool error);
// The window leaves the page, which says that the program has ended.
void mc_page_end(int exitStatus);
}
