// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/window_description.h"

#include <span>
#include <string_view>
#include <vector>

// The window description in the pixels every runtime draws with: plain
// values, so each runtime only turns them into its toolkit's own types.
// Pixels are device-independent, so a runtime's own scaling keeps the layout
// exact on screens with 1.5 or 2 device pixels to the pixel.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

int twipsToPixels(double twips);
PixelRect pixelRect(const TwipsRect& twips);
// The window's client area.
PixelRect clientRect(const WindowSettings& settings);

// A font's size in pixels at 96 dots per inch, so text keeps its place in the
// layout whatever the screen's dots per inch.
int fontPixelSize(const FontSetting& setting);

// The window or a control that holds a picture, and the room it gives it:
// the picture is drawn at its own size from the room's top-left corner and
// cut off at its edges.
struct HeldPicture {
    Control holder;
    std::string_view picture;
    PixelRect room;
};

// The window's picture first, then the controls' in layout order.
std::vector<HeldPicture> heldPictures(const WindowSettings& settings, std::span<const ControlLayout> layout);
