// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// Notices when another X client destroys one of the program's windows, which
// Qt itself would not: it would go on with a widget whose window is gone. A
// dialog (a message box) whose window is destroyed is closed as if answered,
// so the window behind it does not stay blocked; any other window is
// reported by windowDestroyed().
class DestroyedWindowWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void windowDestroyed(QWidget* window);
};
