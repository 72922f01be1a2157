// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

// The resource path of a picture embedded in the program.
QString embeddedPicturePath(std::string_view name);
