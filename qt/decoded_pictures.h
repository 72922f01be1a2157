// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>

#include <map>
#include <string_view>
#include <vector>

// Every picture of the window, decoded before the window is built. Decoding
// is most of the start-up time, so the pictures are decoded side by side,
// one worker per core; the widgets then only turn them into pixmaps.
class DecodedPictures {
public:
    explicit DecodedPictures(const std::vector<std::string_view>& names);

    // Hands a picture over to its holder, once: a null pixmap when the
    // program holds no such picture, so that the holder shows only its back
    // colour. Moving the image lets the pixmap take its pixels without a copy.
    QPixmap take(std::string_view name);

private:
    std::map<std::string_view, QImage> images_;
};
