// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/form_session.h"
#include "runtime/application_description.h"

#include <functional>

// Process-wide settings from the application description: locale, the title
// of boxes, the gothic stand-ins and the default font. Needs the QApplication.
void prepareApplication(const ApplicationDescription& application);

// The forms runtime's main routine: builds the start-up window, runs its Load
// handler, shows it and runs the event loop until the program ends. Returns
// the exit status. The game's own command line is not read.
int formsMain(char* programName, const ApplicationDescription& application);
// The same for a test or benchmark program: `decorate` wraps the runtime the
// handlers see, and `shown` runs once the window shows, before the loop.
int formsMain(char* programName, const ApplicationDescription& application, const RuntimeDecorator& decorate,
              const std::function<void(FormSession&)>& shown);
