// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "web/browser_session.h"

#include "runtime/error_boundary.h"
#include "web/page_calls.h"
#include "web/utf8_text.h"
#include "web/window_json.h"

namespace {

FormsRuntime& handlersRuntime(BrowserFormsRuntime& real, const std::unique_ptr<FormsRuntime>& decorated)
{
    return decorated ? *decorated : real;
}

} // namespace

BrowserSession::BrowserSession(const ApplicationDescription& application, const RuntimeDecorator& decorate)
    : application_(application),
      runtime_(timeline_, [this] { endProgram(0); }),
      decorated_(decorate ? decorate(runtime_) : nullptr),
      handlersRuntime_(handlersRuntime(runtime_, decorated_)),
      handlers_(application.makeHandlers())
{
}

void BrowserSession::start()
{
    mc_page_build(windowJson(application_).c_str());
    dispatch(application_.startupWindow, Event::Load, {});
    if (!ended_) {
        timeline_.play([] { mc_page_show(); });
    }
}

void BrowserSession::deliver(Control control, Event event)
{
    if (takesEvents()) {
        dispatch(control, event, {.index = controlRow(control).index});
    }
}

// As the desktop's close box: Unload runs, no handler cancels it, and with
// its only window gone the program ends.
void BrowserSession::closeWindow()
{
    if (takesEvents()) {
        dispatch(application_.startupWindow, Event::Unload, {});
        endProgram(0);
    }
}

void BrowserSession::dispatch(Control control, Event event, const EventArgs& args) noexcept
{
    if (const std::optional<ErrorReport> error =
            handleWithinErrorBoundary(*handlers_, handlersRuntime_, control, event, args)) {
        report(*error);
    }
}

void BrowserSession::report(const ErrorReport& report)
{
    timeline_.playBox([text = utf8(errorReportText(report))] { mc_page_show_box(text.c_str(), true); });
    endProgram(kErrorExitStatus);
}

void BrowserSession::endProgram(int exitStatus)
{
    if (!ended_) {
        ended_ = true;
        timeline_.play([exitStatus] { mc_page_end(exitStatus); });
    }
}
