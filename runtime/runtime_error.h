// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/control_calls.h"

#include <exception>
#include <string>

enum class ErrorKind : std::uint8_t { CallStatus, Overflow, FloatingPoint };

std::string_view methodName(ControlMethod method);

// A runtime error raised on the program's behalf. It leaves the handler and
// ends the program through the error report; nothing in the game traps it.
class RuntimeError : public std::exception {
public:
    static RuntimeError callStatus(Status status, Control control, ControlMethod method);
    static RuntimeError overflow();
    static RuntimeError floatingPoint();

    ErrorKind kind() const { return kind_; }
    Status status() const { return status_; }
    Control control() const { return control_; }
    ControlKind controlInterface() const { return controlKind(control_); }
    ControlMethod method() const { return method_; }

    const char* what() const noexcept override { return description_.c_str(); }

private:
    RuntimeError(ErrorKind kind, Status status, Control control, ControlMethod method);

    ErrorKind kind_;
    Status status_;
    Control control_;
    ControlMethod method_;
    std::string description_;
};

// The call-status test made right after every control call.
void checkStatus(Status status, Control control, ControlMethod method);
