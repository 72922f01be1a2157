// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/error_report.h"
#include "runtime/event_handlers.h"

#include <optional>

// The error boundary around every handler, the same for every runtime: runs
// the handler wired to the event; a runtime error that leaves it, or any
// other exception, comes back as the report that the runtime shows before it
// ends the program.
std::optional<ErrorReport> handleWithinErrorBoundary(EventHandlers& handlers, FormsRuntime& runtime, Control control,
                                                     Event event, const EventArgs& args) noexcept;
