// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

#include <string_view>

// The resource path of a picture embedded in the program.
QString embeddedPicturePath(std::string_view name);

// The window icon: the images of the embedded icon file, and the embedded
// desktop icon set at every size that file lacks, so that task bars and
// switchers need not scale.
QIcon embeddedWindowIcon(std::string_view iconName);
