// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/widgets/picture_holder.h"

// A box with a window of its own: its back colour, and its picture at the
// picture's own size from the top-left corner, cut off at the box's edges.
// It raises no event the game handles, so it never takes the focus: the
// keyboard reaches only what a player can press.
class PictureBox : public PictureHolder {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);
};
