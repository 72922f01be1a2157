// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/desktop_settings.h"

// The game as the desktop's runtime starts it, beside miraCorteApplication().
DesktopSettings miraCorteDesktop();
