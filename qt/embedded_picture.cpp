// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/embedded_picture.h"

#include <QFile>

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
