// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Writes the transcript that every runtime must write for the play's table:
//   expected_transcript <table> [<output>]
#include "tests/conformance/memory_play.h"

#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::cerr << "usage: expected_transcript <table> [<output>]\n";
        return 2;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string transcript = memoryTranscript(readPlays(table));
    if (argc > 2) {
        std::ofstream(argv[2]) << transcript;
    } else {
        std::cout << transcript;
    }
    return 0;
}
