// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/application_description.h"
#include "runtime/error_report.h"
#include "web/browser_forms_main.h"
#include "web/browser_forms_runtime.h"
#include "web/page_timeline.h"

// One run of the application on the page: the window built from its
// description, the program's handlers, and the page's events handed to them.
//
// Every handler runs inside the error boundary of dispatch(): an error that
// leaves it is reported in a modal box, then the program ends. Once the
// program has ended, by the error, the end operation or the close box, no
// handler runs any more; while a box is open, no event reaches one.
class BrowserSession {
public:
    BrowserSession(const ApplicationDescription& application, const RuntimeDecorator& decorate);

    // Builds the window, runs its Load handler once and shows it.
    void start();
    // An event of a control, as the page's pointer and keyboard raise it.
    void deliver(Control control, Event event);
    // The close box: the window's Unload handler, then the window goes.
    void closeWindow();
    void boxClosed() { timeline_.boxClosed(); }

private:
    bool takesEvents() const { return !ended_ && !timeline_.boxOpen(); }
    void dispatch(Control control, Event event, const EventArgs& args) noexcept;
    void report(const ErrorReport& report);
    void endProgram(int exitStatus);

    ApplicationDescription application_;
    PageTimeline timeline_;
    BrowserFormsRuntime runtime_;
    std::unique_ptr<FormsRuntime> decorated_;
    FormsRuntime& handlersRuntime_;
    std::unique_ptr<EventHandlers> handlers_;
    bool ended_ = false;
};
