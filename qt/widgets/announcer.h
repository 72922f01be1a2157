// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

// What a screen reader should say as it happens, whatever control has the
// focus: a notification that is never drawn. The texts gathered while the
// program answers one input are said together, so that none cuts another
// off. Each saying names the notification after the texts and announces it
// as newly shown: Orca reads a shown notification aloud, where it passes over
// a label's new name and a name or description change of anything but the
// focused control.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void add(const QString& text) { pending_ << text; }
    // Says what was added since the last saying; nothing when nothing was.
    void sayPending();

private:
    QStringList pending_;
};
