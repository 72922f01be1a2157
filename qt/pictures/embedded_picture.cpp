// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/pictures/embedded_picture.h"

#include "ui/dense_picture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

namespace {

constexpr qreal kHighDensity = 2.0;

// The picture at twice the density lies under dense/ beside it.
QString highDensityPath(const QString& path)
{
    const qsizetype name = path.lastIndexOf(QLatin1Char('/')) + 1;
    return path.left(name) + QStringLiteral("dense/")
        + QString::fromStdString(densePicture(path.mid(name).toStdString()));
}

// The part of the reader's picture that fits `room`, in the file's own
// pixels. The JPEG reader skips the rows and blocks past the clip; the GIF
// reader has no clip and decodes the whole picture, cut afterwards so that
// only the part that shows stays in memory.
QImage readShown(QImageReader& reader, QSize room)
{
    const QRect shown(QPoint(), reader.size().boundedTo(room));
    if (shown.size() == reader.size()) {
        return reader.read();
    }
    if (reader.supportsOption(QImageIOHandler::ClipRect)) {
        reader.setClipRect(shown);
        return reader.read();
    }
    return reader.read().copy(shown);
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

QImage decodeEmbeddedPicture(std::string_view name, QSize room, qreal devicePixelRatio)
{
    if (name.empty()) {
        return {};
    }
    const EmbeddedPictureFile file = embeddedPictureFile(name, devicePixelRatio);
    QImageReader reader(file.path);
    if (!reader.canRead()) {
        return {};
    }
    QImage image = readShown(reader, room * file.density);
    image.setDevicePixelRatio(file.density);
    return image;
}
