// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "qt/forms_main.h"
#include "tests/support/unexpected_box_closer.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // No display is needed; CTest sets the same, this covers direct runs.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication application(argc, argv);
    // Many windows open and close in one process; none of them ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    prepareApplication(miraCorteApplication(), miraCorteDesktop());
    const UnexpectedBoxCloser closer;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
