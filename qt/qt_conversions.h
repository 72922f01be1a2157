// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

// The game's UTF-16 texts as Qt strings.
inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
