// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Every picture is drawn at twice the density too, for screens with two
// device pixels to the pixel: name.ext is then name@2x.ext.
std::string densePicture(std::string_view picture);
