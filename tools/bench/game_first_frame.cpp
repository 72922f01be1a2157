// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The game exactly as it starts, reporting its first painted frame.
#include "app/miracorte_application.h"
#include "first_paint_probe.h"
#include "qt/form_session.h"
#include "qt/forms_main.h"

int main(int /*argc*/, char* argv[])
{
    return formsMain(argv[0], miraCorteApplication(), {},
                     [](FormSession& session) { FirstPaintProbe::watch(&session.form()); });
}
