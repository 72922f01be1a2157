// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "app/mouse_event_args.h"

#include "ui/window_description.h"

#include <QMouseEvent>

#include <array>

namespace {

// Bit i is set when order[i] is in flags: Right plus Middle in kButtonOrder gives 2 | 4 = 6.
template <typename Flags, typename Flag>
std::int16_t bits(Flags flags, const std::array<Flag, 3>& order)
{
    std::int16_t result = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (flags.testFlag(order[i])) {
            result = static_cast<std::int16_t>(result | (1 << i));
        }
    }
    return result;
}

// Buttons or modifiers outside these orders, such as Meta, add no bit.
constexpr std::array kButtonOrder = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
constexpr std::array kShiftOrder = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};

} // namespace

// buttons() is the set held during the move, not one that changed; the window-relative pixel
// position is scaled to twips and may stay fractional.
EventArgs mouseEventArgs(const QMouseEvent& event)
{
    const QPointF position = event.position();
    return {
        .button = bits(event.buttons(), kButtonOrder),
        .shift = bits(event.modifiers(), kShiftOrder),
        .x = static_cast<float>(position.x() * kTwipsPerPixel),
        .y = static_cast<float>(position.y() * kTwipsPerPixel),
    };
}
