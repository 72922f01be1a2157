// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "qt/command_line.h"
#include "qt/forms_main.h"

#include <malloc.h>

#include <optional>

int main(int argc, char* argv[])
{
    // The command line is in English, as the manual page is; the game's own
    // texts are Japanese.
    const std::optional<int> answered = answerCommandLine(
        argc, argv,
        {.name = "miracorte",
         .version = MC_VERSION,
         .summary = "ミラコルテ: janken against a girl who hates to lose; first to five throws wins."});
    if (answered) {
        return *answered;
    }
    // Large pictures come and go as the stage changes. Each time glibc frees
    // a block it had mapped on its own, it raises its threshold for mapping
    // one, so later pictures would come from the heap, where freed ones stay
    // resident among their neighbours. Held at glibc's first threshold (a
    // hand picture, 40 KB, below it; a stage picture, 659 KB, above), every
    // large picture is mapped on its own and given back when it goes. The
    // setting is the whole process's, so it is made here, once.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return formsMain(argc, argv, miraCorteApplication(), miraCorteDesktop());
}
