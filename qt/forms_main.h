// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/desktop_settings.h"
#include "qt/form_session.h"
#include "runtime/application_description.h"

#include <functional>

// Process-wide settings from the application description: locale, the title
// of boxes, the gothic stand-ins and the default font. Needs the QApplication.
void prepareApplication(const ApplicationDescription& application, const DesktopSettings& desktop);

// The forms runtime's main routine: builds the start-up window, runs its Load
// handler, shows it and runs the event loop until the program ends. Returns
// the exit status. Qt takes its own options (-platform, -style) out of the
// arguments; `argc` is Qt's for the whole run, so it must outlive the call.
int formsMain(int& argc, char** argv, const ApplicationDescription& application, const DesktopSettings& desktop);
// The same for a test or benchmark program: `decorate` wraps the runtime the
// handlers see, and `shown` runs once the window shows, before the loop.
int formsMain(int& argc, char** argv, const ApplicationDescription& application, const DesktopSettings& desktop,
              const RuntimeDecorator& decorate, const std::function<void(FormSession&)>& shown);
