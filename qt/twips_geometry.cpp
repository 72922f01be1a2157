// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/twips_geometry.h"

#include <cmath>

int twipsToPixels(double twips)
{
    // std::lround rounds halves away from zero: 2.5 pixels becomes 3, -2.5 becomes -3.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect pixelRect(const TwipsRect& twips)
{
    return {twipsToPixels(twips.left), twipsToPixels(twips.top), twipsToPixels(twips.width),
            twipsToPixels(twips.height)};
}
