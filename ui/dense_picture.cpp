// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "ui/dense_picture.h"

std::string densePicture(std::string_view picture)
{
    const std::size_t dot = picture.rfind('.');
    std::string dense(picture.substr(0, dot));
    dense += "@2x";
    dense += picture.substr(dot);
    return dense;
}
