// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/pointer.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// Events go to the top-level window, so `at` is mapped from the coordinates of `over` into the
// window's.
QPoint inWindow(QWidget* over, QPoint at)
{
    return over->mapTo(over->window(), at);
}

} // namespace

void movePointer(QWidget* over, QPoint at)
{
    QTest::mouseMove(over->window()->windowHandle(), inWindow(over, at));
}

void clickPointer(QWidget* over, QPoint at)
{
    QTest::mouseClick(over->window()->windowHandle(), Qt::LeftButton, {}, inWindow(over, at));
}

// Press, move and release all go to the same window handle, with the release at `to`, so they form
// one drag gesture.
void dragPointer(QWidget* over, QPoint from, QPoint to)
{
    QWindow* window = over->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(over, from));
    QTest::mouseMove(window, inWindow(over, to));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(over, to));
}

// rect().center() is already in the widget's own coordinates, as the two-argument overload
// expects.
void clickPointer(QWidget* over)
{
    clickPointer(over, over->rect().center());
}
