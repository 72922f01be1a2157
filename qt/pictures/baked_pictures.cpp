// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/pictures/baked_pictures.h"

#include <QResource>

#include <cstdint>
#include <cstring>

namespace {

// The Qt resource path of the blob that appendBakedPicture's output is embedded as.
const char* const kBlobPath = ":/baked/first-frame.pixels";

// Before each picture's pixels; the name follows it, padded to a multiple of
// four bytes so that the pixels keep the blob's alignment.
struct Header {
    // Byte length of the name that follows the header, without a terminator.
    std::int32_t nameLength;
    std::int32_t roomWidth;
    std::int32_t roomHeight;
    std::int32_t width;
    std::int32_t height;
    std::int32_t bytesPerLine;
    // A QImage::Format value, stored as a plain integer.
    std::int32_t format;
};

// Rounds up to a multiple of four, e.g. 5 gives 8, 8 stays 8 and 0 stays 0.
constexpr qsizetype padded(qsizetype length)
{
    return (length + 3) / 4 * 4;
}

// Opaque pictures as the raster engine keeps them, the others premultiplied.
QImage inDrawingFormat(const QImage& picture)
{
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

// Pixels that lie aligned are read in place; others are copied.
QImage imageOver(const uchar* pixels, const Header& header)
{
    const QImage over(pixels, header.width, header.height, header.bytesPerLine,
                      static_cast<QImage::Format>(header.format));
    // The wrapping image does not own these bytes; a copy is taken only when they do not start on
    // a four-byte boundary.
    const bool aligned = reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0;
    return aligned ? over : over.copy();
}

} // namespace

void appendBakedPicture(QByteArray& blob, std::string_view name, QSize room, const QImage& picture)
{
    const QImage pixels = inDrawingFormat(picture);
    const Header header{static_cast<std::int32_t>(name.size()),
                        room.width(),
                        room.height(),
                        pixels.width(),
                        pixels.height(),
                        static_cast<std::int32_t>(pixels.bytesPerLine()),
                        pixels.format()};
    // The header goes in raw, in this machine's layout and byte order, and bakedPicture copies it
    // back the same way.
    blob.append(reinterpret_cast<const char*>(&header), sizeof header);
    blob.append(name.data(), static_cast<qsizetype>(name.size()));
    // A name of 5 bytes gets 3 zero bytes here.
    blob.append(padded(static_cast<qsizetype>(name.size())) - static_cast<qsizetype>(name.size()), '\0');
    // Includes each line's padding: height times bytesPerLine, the same step bakedPicture takes to
    // the next entry.
    blob.append(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
}

QImage bakedPicture(std::string_view name, QSize room)
{
    const QResource blob(QString::fromLatin1(kBlobPath));
    // A compressed resource's data is not the raw blob, so it yields no picture.
    if (!blob.isValid() || blob.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    const uchar* at = blob.data();
    const uchar* const end = at + blob.size();
    while (end - at >= static_cast<std::ptrdiff_t>(sizeof(Header))) {
        Header header{};
        // Copied out because an entry need not start where an int32 may be read in place.
        std::memcpy(&header, at, sizeof header);
        const uchar* const nameAt = at + sizeof header;
        const uchar* const pixels = nameAt + padded(header.nameLength);
        const std::string_view baked(reinterpret_cast<const char*>(nameAt),
                                     static_cast<std::size_t>(header.nameLength));
        // A picture baked for another room under the same name is skipped.
        if (baked == name && QSize(header.roomWidth, header.roomHeight) == room) {
            return imageOver(pixels, header);
        }
        at = pixels + static_cast<std::ptrdiff_t>(header.height) * header.bytesPerLine;
    }
    return {};
}
