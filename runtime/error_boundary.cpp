// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/error_boundary.h"

#include "runtime/runtime_error.h"

std::optional<ErrorReport> handleWithinErrorBoundary(EventHandlers& handlers, FormsRuntime& runtime, Control control,
                                                     Event event, const EventArgs& args) noexcept
{
    // RuntimeError is caught before the catch-all so its own report comes back; anything else
    // becomes the internal report, and nothing escapes, which keeps noexcept true.
    try {
        handlers.handle(runtime, control, event, args);
    } catch (const RuntimeError& error) {
        return error.report();
    } catch (...) {
        return internalErrorReport();
    }
    return std::nullopt;
}
