// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/japanese_fonts.h"

#include "qt/qt_text.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

// Proportional Japanese gothics of the free desktops, the most common first.
constexpr std::array kGothicStandIns = {
    "IPAPGothic", "Noto Sans CJK JP", "VL PGothic", "TakaoPGothic", "Source Han Sans JP",
};

// A point is 20 twips.
constexpr double kTwipsPerPoint = 20.0;

} // namespace

void installGothicStandIns(std::u16string_view face)
{
    QStringList standIns;
    for (const char* standIn : kGothicStandIns) {
        standIns << QString::fromUtf8(standIn);
    }
    QFont::insertSubstitutions(toQString(face), standIns);
}

QFont qtFont(const FontSetting& setting)
{
    QFont font(toQString(setting.face));
    font.setPixelSize(static_cast<int>(std::lround(setting.points * kTwipsPerPoint / kTwipsPerPixel)));
    font.setBold(setting.bold);
    return font;
}
