// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string_view>

// The resource path of a picture embedded in the program.
QString embeddedPicturePath(std::string_view name);

// The picture's size as drawn, read from its header without decoding it;
// empty when the program holds no such picture.
QSize embeddedPictureSize(std::string_view name);

// The part of the picture that shows in a holder of size `room`, which draws
// it at its own size from its top-left corner: only that part is decoded
// where the format allows. A null image when the program holds no such
// picture.
QImage decodeEmbeddedPicture(std::string_view name, QSize room);
