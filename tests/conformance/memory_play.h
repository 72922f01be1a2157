// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tests/conformance/play_table.h"

#include <string>
#include <vector>

// The plays on the window in memory, through the same session as every
// runtime's: the transcript every real runtime must write as well.
std::string memoryTranscript(const std::vector<Play>& plays);
