// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/session/session.h"
#include "web/browser_forms_runtime.h"
#include "web/page_timeline.h"

// One run of the application on the page: the window built from its
// description and the session, to which the page hands the player's input.
class BrowserSession {
public:
    BrowserSession(const ApplicationDescription& application, const RuntimeDecorator& decorate);

    // Builds the window, runs its Load handler once and shows it.
    void start();
    Session& session() { return session_; }
    // The open box was closed: what waited for it shows, then the session
    // goes on.
    void boxClosed();

private:
    ApplicationDescription application_;
    PageTimeline timeline_;
    BrowserFormsRuntime runtime_;
    Session session_;
};
