// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "web/browser_session.h"

#include "web/page_calls.h"
#include "web/window_json.h"

// The members are declared in this order, so timeline_ exists before runtime_ takes it, and
// runtime_ before session_ does.
BrowserSession::BrowserSession(const ApplicationDescription& application, const RuntimeDecorator& decorate)
    : application_(application), runtime_(timeline_), session_(application, runtime_, decorate)
{
    // An end also goes through the timeline, so an end asked for behind an open box takes the
    // window off only after that box is closed.
    session_.onEnded([this](int exitStatus) { timeline_.play([exitStatus] { mc_page_end(exitStatus); }); });
}

void BrowserSession::start()
{
    mc_page_build(windowJson(application_).c_str());
    session_.load();
    // A Load handler that ended the program leaves the window unshown.
    if (!session_.hasEnded()) {
        timeline_.play([] { mc_page_show(); });
        // The focus again, now that the window shows.
        const int focused = session_.focused() ? static_cast<int>(*session_.focused()) : -1;
        timeline_.play([focused] { mc_page_focus(focused); });
    }
}

void BrowserSession::boxClosed()
{
    // A close with no box open is ignored, so the session is never told twice.
    if (timeline_.boxOpen()) {
        timeline_.boxClosed();
        session_.boxClosed();
    }
}
