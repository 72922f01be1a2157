// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/pixel_layout.h"

#include <QRect>

inline QRect toQRect(const PixelRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}
