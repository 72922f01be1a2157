// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "web/browser_forms_main.h"

#include "web/browser_session.h"

#include <emscripten/emscripten.h>

#include <optional>

namespace {

// The page's one run; it lives as long as the page.
std::optional<BrowserSession> session;

} // namespace

void browserFormsMain(const ApplicationDescription& application, const RuntimeDecorator& decorate)
{
    session.emplace(application, decorate);
    session->start();
}

// The player's input, as web/page/window_page.js hands it on; -1 is the
// bare window, or no control.
extern "C" {

EMSCRIPTEN_KEEPALIVE void mc_pointer_move(int control)
{
    session->session().pointerMove(control < 0 ? std::nullopt : std::optional(static_cast<Control>(control)));
}

EMSCRIPTEN_KEEPALIVE void mc_pointer_click(int control)
{
    session->session().pointerClick(static_cast<Control>(control));
}

EMSCRIPTEN_KEEPALIVE void mc_press(int control)
{
    session->session().press(static_cast<Control>(control));
}

EMSCRIPTEN_KEEPALIVE void mc_key(int key, bool autoRepeat)
{
    session->session().key(static_cast<Key>(key), autoRepeat);
}

EMSCRIPTEN_KEEPALIVE void mc_focus_taken(int control)
{
    session->session().focusTaken(control < 0 ? std::nullopt : std::optional(static_cast<Control>(control)));
}

// Whether a key on the open box gives its OK; the page then takes the box
// down and says so with mc_box_closed().
EMSCRIPTEN_KEEPALIVE bool mc_box_closes(int key, bool autoRepeat)
{
    return closesBox(static_cast<Key>(key), autoRepeat);
}

EMSCRIPTEN_KEEPALIVE void mc_box_closed()
{
    session->boxClosed();
}

EMSCRIPTEN_KEEPALIVE void mc_close_window()
{
    session->session().closeWindow();
}
}
