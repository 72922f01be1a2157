// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/control_calls.h"

#include "ui/enum_indexed.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace {

using enum ControlKind;
using enum ControlMethod;

constexpr unsigned kindSet(std::initializer_list<ControlKind> kinds)
{
    unsigned set = 0;
    for (ControlKind kind : kinds) {
        set |= 1U << static_cast<unsigned>(kind);
    }
    return set;
}

struct Offer {
    ControlMethod method;
    unsigned kinds;
};

// clang-format off
constexpr std::array kOffers = {
//        method         the kinds that offer it
    Offer{Item,          kindSet({ControlArray})},
    Offer{CaptionWrite,  kindSet({Label})},
    Offer{VisibleWrite,  kindSet({Label, Frame, PictureBox, Image, CommandButton})},
    Offer{EnabledWrite,  kindSet({CommandButton})},
    Offer{WidthRead,     kindSet({Shape})},
    Offer{WidthWrite,    kindSet({Shape})},
};
// clang-format on

static_assert(indexedByEnum(kOffers, &Offer::method), "callStatus() indexes the table by the method");

// A widget is at most 16777215 pixels wide, at 15 twips to the pixel.
constexpr float kMaxWidthTwips = 16777215.0F * 15.0F;

} // namespace

Status callStatus(Control control, ControlMethod method)
{
    const unsigned kinds = kOffers.at(static_cast<std::size_t>(method)).kinds;
    return (kinds & (1U << static_cast<unsigned>(controlKind(control)))) != 0 ? 0 : kNotSupported;
}

Status itemStatus(Control array, std::int16_t index)
{
    if (const Status status = callStatus(array, Item); status < 0) {
        return status;
    }
    return arrayElement(array, index) ? 0 : kNoSuchElement;
}

Status widthWriteStatus(Control shape, float twips)
{
    if (const Status status = callStatus(shape, WidthWrite); status < 0) {
        return status;
    }
    return twips >= 0.0F && twips <= kMaxWidthTwips ? 0 : kInvalidValue;
}
