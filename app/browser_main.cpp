// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"
#include "web/browser_forms_main.h"

int main()
{
    browserFormsMain(miraCorteApplication());
    return 0;
}
