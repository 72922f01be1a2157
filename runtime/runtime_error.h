// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/control_calls.h"
#include "runtime/error_report.h"

#include <exception>
#include <string>

enum class ErrorKind : std::uint8_t { CallStatus, Overflow, FloatingPoint };

// A runtime error raised on the program's behalf. It leaves the handler and
// ends the program through its report; nothing in the game traps it.
class RuntimeError : public std::exception {
public:
    static RuntimeError callStatus(Status status, Control control, ControlMethod method);
    static RuntimeError overflow();
    static RuntimeError floatingPoint();

    ErrorKind kind() const { return kind_; }
    // What the player is told: the status or the error's number, and the
    // message. what() gives the number alone, for logs.
    const ErrorReport& report() const { return report_; }

    const char* what() const noexcept override { return text_.c_str(); }

private:
    RuntimeError(ErrorKind kind, ErrorReport report);

    ErrorKind kind_;
    ErrorReport report_;
    std::string text_;
};

// The call-status test made right after every control call.
void checkStatus(Status status, Control control, ControlMethod method);
