// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/picture_box.h"

PictureBox::PictureBox(QWidget* parent) : PictureHolder(parent)
{
    setAutoFillBackground(true);
}
