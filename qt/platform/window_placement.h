// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Shows a top-level window centred with its frame on its screen. The frame is
// known only once the window manager has framed the window, so the window is
// placed by its client area first and moved once when its frame appears.
void showCentred(QWidget& window);
