// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/embedded_picture.h"

#include <QFile>

// Reads the name as UTF-8 by its size, so it needs no terminating null.
QString embeddedPicturePath(std::string_view name)
{
    return QStringLiteral(":/pictures/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QPixmap embeddedPicture(std::string_view name)
{
    const QString path = embeddedPicturePath(name);
    // An empty or absent name gives a null pixmap without any load attempt.
    if (name.empty() || !QFile::exists(path)) {
        return {};
    }
    return QPixmap(path);
}
