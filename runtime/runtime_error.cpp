// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/runtime_error.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<std::string_view, 6> kMethodNames = {
    "Item", "Caption write", "Visible write", "Enabled write", "Width read", "Width write",
};

std::string describeCallStatus(Status status, Control control, ControlMethod method)
{
    std::string text = "call-status error ";
    text += std::to_string(status);
    text += " in ";
    text += methodName(method);
    text += " of ";
    text += controlKindName(controlKind(control));
    text += ' ';
    text += controlName(control);
    return text;
}

} // namespace

std::string_view methodName(ControlMethod method)
{
    return kMethodNames.at(static_cast<std::size_t>(method));
}

RuntimeError::RuntimeError(ErrorKind kind, Status status, Control control, ControlMethod method)
    : kind_(kind), status_(status), control_(control), method_(method)
{
    switch (kind) {
    case ErrorKind::CallStatus:
        description_ = describeCallStatus(status, control, method);
        break;
    case ErrorKind::Overflow:
        description_ = "overflow error";
        break;
    case ErrorKind::FloatingPoint:
        description_ = "floating-point error";
        break;
    }
}

RuntimeError RuntimeError::callStatus(Status status, Control control, ControlMethod method)
{
    return {ErrorKind::CallStatus, status, control, method};
}

RuntimeError RuntimeError::overflow()
{
    return {ErrorKind::Overflow, 0, Control::Form1, ControlMethod::Item};
}

RuntimeError RuntimeError::floatingPoint()
{
    return {ErrorKind::FloatingPoint, 0, Control::Form1, ControlMethod::Item};
}

void checkStatus(Status status, Control control, ControlMethod method)
{
    if (status < 0) {
        throw RuntimeError::callStatus(status, control, method);
    }
}
