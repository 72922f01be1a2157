// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

// Qt ends the program with abort() and a core file when it cannot create its
// platform plugin. While a guard lives, around the construction of the
// application, that end becomes one plain line and the exit status given:
// what is missing when it can be named (the platform plugin, the X11 display
// or the Wayland socket it needs), else Qt's own reason. Qt's other messages
// meanwhile are held back, so that a refusal prints nothing else, and passed
// on when the guard goes.
//
// Asking beforehand would cost every start a second connection to the
// display; asking only when Qt gives up costs a working start nothing.
class PlatformFailureGuard {
public:
    // The arguments are those QApplication is given: the program's name and
    // Qt's options, -platform among them.
    PlatformFailureGuard(int argc, const char* const* argv, int refusalExitStatus);
    ~PlatformFailureGuard();
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;
};
