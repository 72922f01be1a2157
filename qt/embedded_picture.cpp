// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/embedded_picture.h"

#include <QDir>
#include <QImageReader>

QString embeddedPicturePath(std::string_view name)
{
    return QStringLiteral(":/pictures/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QIcon embeddedWindowIcon(std::string_view iconName)
{
    QIcon icon(embeddedPicturePath(iconName));
    const QDir iconSet(QStringLiteral(":/icons"));
    for (const QString& file : iconSet.entryList(QDir::Files)) {
        const QString path = iconSet.filePath(file);
        const QSize size = QImageReader(path).size();
        if (!icon.availableSizes().contains(size)) {
            icon.addFile(path, size);
        }
    }
    return icon;
}
