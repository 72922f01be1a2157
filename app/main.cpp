// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"
#include "qt/forms_main.h"

int main(int /*argc*/, char* argv[])
{
    return formsMain(argv[0], miraCorteApplication());
}
