// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>

#include <string_view>

// The resource path of a picture embedded in the program.
QString embeddedPicturePath(std::string_view name);
// The decoded picture; a null pixmap when the program holds no such picture,
// so that its holder shows only its back colour.
QPixmap embeddedPicture(std::string_view name);
