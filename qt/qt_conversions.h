// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/pixel_layout.h"
#include "ui/window_description.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string_view>

// The window description's plain values as Qt types; what they stand for is
// worked out in ui/, the same for every runtime.

// The game's UTF-16 texts as Qt strings.
inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The description's names (locale, desktop entry) as Qt strings.
inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QRect toQRect(const PixelRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

inline QColor qtColour(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

inline QFont qtFont(const FontSetting& setting)
{
    QFont font(toQString(setting.face));
    font.setPixelSize(fontPixelSize(setting));
    font.setBold(setting.bold);
    return font;
}
