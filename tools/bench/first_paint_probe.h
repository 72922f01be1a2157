// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Watches a window for its first paint, then prints the monotonic clock in
// nanoseconds on standard output and ends the process, so that a launcher
// can measure start-up up to the first painted frame.
class FirstPaintProbe : public QObject {
    Q_OBJECT

public:
    static void watch(QObject* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    bool painted_ = false;
};
