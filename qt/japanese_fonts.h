// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/window_description.h"

#include <QFont>

// Where the window's gothic face is not installed, Qt falls back along a
// chain of installed Japanese proportional gothics, so that no glyph of the
// game's texts is ever missing.
void installGothicStandIns(std::u16string_view face);

// Sized in pixels at 96 dots per inch, so text keeps its place in the
// twips layout whatever the screen's dots per inch.
QFont qtFont(const FontSetting& setting);
