// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/application_description.h"

#include <string>

// The window as the page builds it: every control in pixels with its start
// values, its stacking in its container, its place in the Tab order and its
// accessible texts, all worked out from the layers below, so the page's
// script only turns them into elements.
std::string windowJson(const WindowSettings& window, std::span<const ControlLayout> layout, Control form);
std::string windowJson(const ApplicationDescription& application);
