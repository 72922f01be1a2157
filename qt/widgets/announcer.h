// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// What a screen reader should say as it happens, whatever control has the
// focus: a notification that is never drawn. Each saying names the
// notification after the text and announces it as newly shown: Orca reads a
// shown notification aloud, where it passes over a label's new name and a
// name or description change of anything but the focused control.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void say(const QString& text);
};
