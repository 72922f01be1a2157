// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// What the runtime tells the player about an error that left a handler,
// before the program ends.
struct ErrorReport {
    // A failed control call is numbered with the control's own status.
    std::int32_t number;
    std::u16string message;
};

// Any exception other than a runtime error that leaves a handler: a fault of
// the program itself.
ErrorReport internalErrorReport();
// The whole text of the report box: the number, then the message.
std::u16string errorReportText(const ErrorReport& report);

// The exit status of a program that an error ended.
inline constexpr int kErrorExitStatus = 1;
