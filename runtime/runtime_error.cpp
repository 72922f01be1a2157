// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/runtime_error.h"

namespace {

constexpr std::int32_t kOverflowNumber = 6;
constexpr std::int32_t kFloatingPointNumber = 11;

// Each byte becomes one UTF-16 unit unchanged, which is right only for ASCII input.
std::u16string widen(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

// Builds the message from the control's name, then its kind's name in full-width brackets, then
// the method's wording from the call table.
std::u16string callStatusMessage(Control control, ControlMethod method)
{
    std::u16string text = u"コントロール ";
    text += widen(controlName(control));
    text += u"（";
    text += widen(controlKindName(controlKind(control)));
    text += u"）の ";
    text += methodWording(method);
    text += u" に失敗しました。";
    return text;
}

} // namespace

// Members start in declaration order, so report_ is already filled when text_ reads its number.
RuntimeError::RuntimeError(ErrorKind kind, ErrorReport report)
    : kind_(kind), report_(std::move(report)), text_("runtime error " + std::to_string(report_.number))
{
}

RuntimeError RuntimeError::callStatus(Status status, Control control, ControlMethod method)
{
    return {ErrorKind::CallStatus, {status, callStatusMessage(control, method)}};
}

RuntimeError RuntimeError::overflow()
{
    return {ErrorKind::Overflow, {kOverflowNumber, u"オーバーフローしました。"}};
}

RuntimeError RuntimeError::floatingPoint()
{
    return {ErrorKind::FloatingPoint, {kFloatingPointNumber, u"浮動小数点演算でエラーが発生しました。"}};
}

void checkStatus(Status status, Control control, ControlMethod method)
{
    // Zero and positive statuses pass; only a negative one is raised.
    if (status < 0) {
        throw RuntimeError::callStatus(status, control, method);
    }
}
