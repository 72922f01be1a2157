// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/embedded_picture.h"

#include <QImageReader>

QString embeddedPicturePath(std::string_view name)
{
    return QStringLiteral(":/pictures/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QSize embeddedPictureSize(std::string_view name)
{
    if (name.empty()) {
        return {};
    }
    QImageReader reader(embeddedPicturePath(name));
    return reader.canRead() ? reader.size() : QSize();
}

QImage decodeEmbeddedPicture(std::string_view name, QSize room)
{
    if (name.empty()) {
        return {};
    }
    QImageReader reader(embeddedPicturePath(name));
    if (!reader.canRead()) {
        return {};
    }
    const QRect shown(QPoint(), reader.size().boundedTo(room));
    if (shown.size() == reader.size()) {
        return reader.read();
    }
    // The JPEG reader skips the rows and blocks past the clip; the GIF
    // reader has no clip and decodes the whole picture, cut afterwards so
    // that only the part that shows stays in memory.
    if (reader.supportsOption(QImageIOHandler::ClipRect)) {
        reader.setClipRect(shown);
        return reader.read();
    }
    return reader.read().copy(shown);
}
