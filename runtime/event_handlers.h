// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/event.h"
#include "runtime/forms_runtime.h"

// The program's side of the event loop. The runtime hands it every event of
// every control, one at a time; it runs the handler wired to that event, if
// any, with the variables the handlers share. A runtime error that a handler
// raises leaves through handle(), to the runtime's error report.
class EventHandlers {
public:
    virtual ~EventHandlers() = default;
    virtual void handle(FormsRuntime& runtime, Control control, Event event, const EventArgs& args) = 0;
};
