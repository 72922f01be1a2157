// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/embedded_picture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

namespace {

constexpr qreal kHighDensity = 2.0;

QString highDensityPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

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

EmbeddedPictureFile embeddedPictureFile(std::string_view name, qreal devicePixelRatio)
{
    const QString plain = embeddedPicturePath(name);
    if (devicePixelRatio > 1.0) {
        const QString dense = highDensityPath(plain);
        if (QFile::exists(dense)) {
            return {dense, kHighDensity};
        }
    }
    return {plain, 1.0};
}
