// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/window_description.h"

#include <QRect>

// Twips become device-independent pixels, so Qt's own scaling keeps the
// layout exact on screens with 1.5 or 2 device pixels to the pixel.
int twipsToPixels(double twips);
QRect pixelRect(const TwipsRect& twips);
