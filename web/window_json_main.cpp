// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Writes the window as the page builds it, from the window description: the
// page draws it as it opens, before its program has loaded, and asks for the
// first frame's pictures at once; the program takes the window over when it
// starts, after checking that it describes the same window.
//   window_json OUTPUT
#include "ui/window_description.h"
#include "web/window_json.h"

#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: window_json OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << windowJson(windowSettings(), windowLayout(), Control::Form1);
    return out ? 0 : 1;
}
