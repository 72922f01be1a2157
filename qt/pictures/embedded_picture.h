// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

#include <string_view>

// The resource path of a picture embedded in the program.
QString embeddedPicturePath(std::string_view name);

// The window icon: the images of the embedded icon file, and the embedded
// desktop icon set at every size that file lacks, so that task bars and
// switchers need not scale.
QIcon embeddedWindowIcon(std::string_view iconName);

// A picture's file for a screen, and how many of its pixels make one
// device-independent pixel.
struct EmbeddedPictureFile {
    QString path;
    qreal density = 1.0;
};

// On a screen of more than one device pixel to the device-independent pixel,
// the picture drawn at double density (dense/name@2x.ext), where it holds
// one; the plain picture otherwise. Drawn at its density, either file covers
// the same device-independent size, so the layout never changes.
EmbeddedPictureFile embeddedPictureFile(std::string_view name, qreal devicePixelRatio);

// The part of the picture that shows in a holder of size `room`, which draws
// it at its own size from its top-left corner: only that part is decoded
// where the format allows. The file is the one for the screen's density, and
// the image carries that density. A null image when the program holds no
// such picture.
QImage decodeEmbeddedPicture(std::string_view name, QSize room, qreal devicePixelRatio);
