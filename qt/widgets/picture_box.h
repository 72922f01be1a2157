// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

// A box with a window of its own: its back colour, and its picture at the
// picture's own size from the top-left corner, cut off at the box's edges.
// It raises no event the game handles, so it never takes the focus: the
// keyboard reaches only what a player can press. The picture is given once
// the box is built, so that it is decoded only when needed.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    void setPicture(QPixmap picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
