// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// Qt aborts with a core dump when it cannot create its platform plugin, so
// the program asks first: whether the plugin that Qt would load is there,
// and for the X11 one whether its display answers. Returns what is missing,
// as one plain line, or nothing when the window can open. Needs no
// QApplication; runs before one exists.
std::optional<std::string> missingForWindow();
