// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/player_keys.h"

Key toKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
        // Shift+Tab can arrive as Key_Tab with Shift held, so it maps to BackTab just as
        // Key_Backtab does.
        return event.modifiers().testFlag(Qt::ShiftModifier) ? Key::BackTab : Key::Tab;
    case Qt::Key_Backtab:
        return Key::BackTab;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Return;
    case Qt::Key_Escape:
        return Key::Escape;
    default:
        // Every key not matched above, such as a letter or an arrow, maps to Other.
        return Key::Other;
    }
}
