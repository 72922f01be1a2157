// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/error_report.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::int32_t kOverflowNumber = 6;
constexpr std::int32_t kFloatingPointNumber = 11;
constexpr std::int32_t kInternalErrorNumber = 51;

// Indexed by ControlMethod.
constexpr std::array<std::u16string_view, 6> kMethodWording = {
    u"要素の取り出し", u"Caption の書き込み", u"Visible の書き込み",
    u"Enabled の書き込み", u"Width の読み出し", u"Width の書き込み",
};

std::u16string widen(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

std::u16string callStatusMessage(const RuntimeError& error)
{
    std::u16string text = u"コントロール ";
    text += widen(controlName(error.control()));
    text += u"（";
    text += widen(controlKindName(error.controlInterface()));
    text += u"）の ";
    text += kMethodWording.at(static_cast<std::size_t>(error.method()));
    text += u" に失敗しました。";
    return text;
}

} // namespace

ErrorReport errorReport(const RuntimeError& error)
{
    switch (error.kind()) {
    case ErrorKind::CallStatus:
        return {error.status(), callStatusMessage(error)};
    case ErrorKind::Overflow:
        return {kOverflowNumber, u"オーバーフローしました。"};
    case ErrorKind::FloatingPoint:
        return {kFloatingPointNumber, u"浮動小数点演算でエラーが発生しました。"};
    }
    return {0, {}};
}

ErrorReport internalErrorReport()
{
    return {kInternalErrorNumber, u"内部エラーが発生しました。"};
}

std::u16string errorReportText(const ErrorReport& report)
{
    std::u16string text = u"実行時エラー '";
    text += widen(std::to_string(report.number));
    text += u"':\n\n";
    text += report.message;
    return text;
}
