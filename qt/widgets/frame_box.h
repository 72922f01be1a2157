// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// A panel with a window of its own: filled with its back colour, an etched
// border, and its caption set into the top edge of the border.
class FrameBox : public QWidget {
    Q_OBJECT

public:
    FrameBox(QWidget* parent, QString caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
