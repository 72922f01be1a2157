// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <string_view>

// The pictures of the first frame, turned into pixels when the program is
// built: the first frame then decodes nothing and loads no image plugin.
// One blob, embedded as :/baked/first-frame.pixels, holds each picture's
// name, the room it was cut to, and its pixels in the format the window
// draws with, uncompressed so that the image reads them where they lie.

// Adds a picture, as decoded and cut to `room`, to the blob.
void appendBakedPicture(QByteArray& blob, std::string_view name, QSize room, const QImage& picture);

// The baked pixels of the picture for a holder of size `room`; a null image
// when the program holds none for it.
QImage bakedPicture(std::string_view name, QSize room);
