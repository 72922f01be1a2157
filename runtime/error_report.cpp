// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/error_report.h"

namespace {

constexpr std::int32_t kInternalErrorNumber = 51;

} // namespace

ErrorReport internalErrorReport()
{
    return {kInternalErrorNumber, u"内部エラーが発生しました。"};
}

// The number becomes ASCII digits, widened one character at a time; a negative status such as -438
// keeps its minus sign, and a blank line separates it from the message.
std::u16string errorReportText(const ErrorReport& report)
{
    const std::string number = std::to_string(report.number);
    std::u16string text = u"実行時エラー '";
    text.append(number.begin(), number.end());
    text += u"':\n\n";
    text += report.message;
    return text;
}
