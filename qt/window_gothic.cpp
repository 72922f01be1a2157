// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/window_gothic.h"

#include "qt/qt_conversions.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Embedded by the fonts/ folder of the build.
const char* const kWindowGothicPath = ":/fonts/window-gothic.ttf";

QString loadWindowGothic()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(kWindowGothicPath));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qWarning("%s is missing: the window's text falls back to the installed fonts", kWindowGothicPath);
        return {};
    }
    return families.front();
}

// The family of the window gothic, loaded once; empty when the program
// lacks it.
QString windowGothicFamily()
{
    static const QString family = loadWindowGothic();
    return family;
}

} // namespace

void installWindowGothic(const WindowSettings& settings, std::span<const ControlLayout> layout)
{
    const QString family = windowGothicFamily();
    if (family.isEmpty()) {
        return;
    }
    QFont::insertSubstitution(toQString(settings.font.face), family);
    for (const ControlLayout& row : layout) {
        if (row.font) {
            QFont::insertSubstitution(toQString(row.font->face), family);
        }
    }
}
