// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// Why Qt could not create its platform plugin, asked once it has given up:
// whether the plugin that Qt would load is there, and for the X11 one
// whether its display answers. Returns what is missing, as one plain line,
// or nothing when neither explains it. Needs no QApplication.
std::optional<std::string> missingForWindow();
