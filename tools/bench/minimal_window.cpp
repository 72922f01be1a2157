// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The floor for start-up figures: a bare Qt window of the game's size.
#include "first_paint_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    constexpr int kClientWidth = 640;
    constexpr int kClientHeight = 479;
    QWidget window;
    window.setFixedSize(kClientWidth, kClientHeight);
    FirstPaintProbe::watch(&window);
    window.show();
    return QApplication::exec();
}
