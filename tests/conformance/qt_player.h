// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tests/conformance/play_table.h"

#include <string>
#include <vector>

// The plays on the desktop's real window: pointer and keys as Qt delivers
// them, each look read off the widgets and off what Qt hands a screen reader.
std::string qtTranscript(const std::vector<Play>& plays);
