// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// What a program says of itself on the command line.
struct ProgramAbout {
    const char* name;
    const char* version;
    // One line under the usage.
    const char* summary;
};

// Answers --help and --version on standard output before Qt starts, so that
// they need no display: the exit status when one of them was given, nothing
// otherwise. Other arguments are left to Qt, which takes its own options
// (-platform, -style) from the same list.
std::optional<int> answerCommandLine(int argc, const char* const* argv, const ProgramAbout& about);
