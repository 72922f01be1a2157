// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Lists the pictures that the window shows in its first frame, one a line:
// the page asks for them as it opens, before its program has loaded, so
// that they are there when the program builds the window.
//   first_frame_pictures OUTPUT
#include "ui/window_description.h"
#include "web/first_frame.h"

#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: first_frame_pictures OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << windowSettings().picture << '\n';
    for (const ControlLayout& layout : windowLayout()) {
        if (!layout.picture.empty() && shownAtStart(layout.control)) {
            out << layout.picture << '\n';
        }
    }
    return out ? 0 : 1;
}
