// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// Why Qt could not create its platform plugin, asked once it has given up:
// for each platform Qt tried, whether its plugin is there, for X11 whether
// the display answers and for Wayland whether the display's socket exists.
// Returns what is missing, as one plain line naming each tried platform's
// lack, or nothing when one of them is not explained. Needs no QApplication.
std::optional<std::string> missingForWindow();
