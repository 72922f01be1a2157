// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The game exactly as it starts, reporting its first painted frame.
#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "first_paint_probe.h"
#include "qt/form_session.h"
#include "qt/forms_main.h"

#include <malloc.h>

int main(int argc, char* argv[])
{
    // As the game's main() holds it, for the same memory figures.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return formsMain(argc, argv, miraCorteApplication(), miraCorteDesktop(), {},
                     [](FormSession& session) { FirstPaintProbe::watch(&session.form()); });
}
