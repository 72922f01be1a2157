// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/window_description.h"

#include <span>
#include <vector>

// The orders every runtime puts the window's controls in, from the window
// description alone.

// Front to back within each container: the controls with a window of their
// own, then the drawn ones, each group in table order.
std::vector<Control> frontToBack(std::span<const ControlLayout> layout);

// The Tab order: the controls with a tab index in its order, then the images
// in table order (the title buttons are images, which have no tab index, but
// the keyboard presses them too). Which of them take the focus is each
// toolkit's own (its buttons and images).
std::vector<Control> tabOrder(std::span<const ControlLayout> layout);
