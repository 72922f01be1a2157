// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/forms_main.h"
#include "app/miracorte_application.h"

int main(int /*argc*/, char* argv[])
{
    return formsMain(argv[0], miraCorteApplication());
}
