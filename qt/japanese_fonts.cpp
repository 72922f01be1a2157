// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/japanese_fonts.h"

#include "qt/qt_text.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace {

// Embedded by the fonts/ folder of the build.
const char* const kCarriedGothicPath = ":/fonts/window-gothic.ttf";

// A point is 20 twips.
constexpr double kTwipsPerPoint = 20.0;

QString loadCarriedGothic()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(kCarriedGothicPath));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qWarning("%s is missing: the window's text falls back to the installed fonts", kCarriedGothicPath);
        return {};
    }
    return families.front();
}

// The window description's faces, each with the family that draws it.
QHash<QString, QString>& standIns()
{
    static QHash<QString, QString> families;
    return families;
}

} // namespace

QString carriedGothicFamily()
{
    static const QString family = loadCarriedGothic();
    return family;
}

void installCarriedGothic(std::u16string_view face)
{
    if (!carriedGothicFamily().isEmpty()) {
        standIns().insert(toQString(face), carriedGothicFamily());
    }
}

QFont qtFont(const FontSetting& setting)
{
    const QString face = toQString(setting.face);
    QFont font(standIns().value(face, face));
    font.setPixelSize(static_cast<int>(std::lround(setting.points * kTwipsPerPoint / kTwipsPerPixel)));
    font.setBold(setting.bold);
    return font;
}
