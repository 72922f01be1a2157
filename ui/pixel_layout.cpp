// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "ui/pixel_layout.h"

#include <cmath>

namespace {

// A point is 20 twips.
constexpr double kTwipsPerPoint = 20.0;

} // namespace

// Divides by 15 twips to the pixel and rounds halves away from zero. For example, 2535 becomes 169
// and 7185 becomes 479.
int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

PixelRect pixelRect(const TwipsRect& twips)
{
    return {twipsToPixels(twips.left), twipsToPixels(twips.top), twipsToPixels(twips.width),
            twipsToPixels(twips.height)};
}

PixelRect clientRect(const WindowSettings& settings)
{
    return {0, 0, twipsToPixels(settings.clientWidthTwips), twipsToPixels(settings.clientHeightTwips)};
}

// Converts points to twips, then twips to pixels. For example, 9 points is 180 twips, which is 12
// px, and 14.25 points is 285 twips, which is 19 px.
int fontPixelSize(const FontSetting& setting)
{
    return static_cast<int>(std::lround(setting.points * kTwipsPerPoint / kTwipsPerPixel));
}

// Form1's entry always comes first, placed at the client area's origin. Each control's room keeps
// its own left and top, which are measured from its container, so the panel's rooms are in
// Frame1's coordinates.
std::vector<HeldPicture> heldPictures(const WindowSettings& settings, std::span<const ControlLayout> layout)
{
    std::vector<HeldPicture> held = {{Control::Form1, settings.picture, clientRect(settings)}};
    for (const ControlLayout& row : layout) {
        if (!row.picture.empty()) {
            held.push_back({row.control, row.picture, pixelRect(row.geometry)});
        }
    }
    return held;
}
