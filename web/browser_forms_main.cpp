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

// The page's events, as web/page/window_page.js raises them.
extern "C" {

EMSCRIPTEN_KEEPALIVE void mc_deliver(int control, int event)
{
    session->deliver(static_cast<Control>(control), static_cast<Event>(event));
}

EMSCRIPTEN_KEEPALIVE void mc_close_window()
{
    session->closeWindow();
}

EMSCRIPTEN_KEEPALIVE void mc_box_closed()
{
    session->boxClosed();
}
}
