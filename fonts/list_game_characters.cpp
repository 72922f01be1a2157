// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Writes every text the game can show, one to a line in UTF-16LE (the texts'
// own form), for the build to cut the window font down to their characters.
#include "fonts/game_texts.h"

#include <bit>
#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    static_assert(std::endian::native == std::endian::little);
    if (argc != 2) {
        std::cerr << "usage: list_game_characters OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    for (ShownText& shown : gameTexts()) {
        shown.text += u'\n';
        out.write(reinterpret_cast<const char*>(shown.text.data()),
                  static_cast<std::streamsize>(shown.text.size() * sizeof(char16_t)));
    }
    return out ? 0 : 1;
}
