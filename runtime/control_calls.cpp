// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "runtime/control_calls.h"

#include "ui/enum_indexed.h"
#include "ui/window_description.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace {

using enum ControlKind;
using enum ControlMethod;

// Sets one bit per kind, at the kind's enum value, so each value must stay below the bit width of
// unsigned; a kind numbered 2 and one numbered 5 give 0b100100, that is 36.
constexpr unsigned kindSet(std::initializer_list<ControlKind> kinds)
{
    unsigned set = 0;
    for (ControlKind kind : kinds) {
        set |= 1U << static_cast<unsigned>(kind);
    }
    return set;
}

// One row of the call table: which kinds take the method, as a kindSet mask, and how the report
// names it.
struct Offer {
    ControlMethod method;
    unsigned kinds;
    // How a failed call is named in the error report.
    std::u16string_view wording;
};

// clang-format off
constexpr std::array kOffers = {
//        method         the kinds that offer it                                          wording
    Offer{Item,          kindSet({ControlArray}),                                        u"要素の取り出し"},
    Offer{CaptionWrite,  kindSet({Label}),                                               u"Caption の書き込み"},
    Offer{VisibleWrite,  kindSet({Label, Frame, PictureBox, Image, CommandButton}),      u"Visible の書き込み"},
    Offer{EnabledWrite,  kindSet({CommandButton}),                                       u"Enabled の書き込み"},
    Offer{WidthRead,     kindSet({Shape}),                                               u"Width の読み出し"},
    Offer{WidthWrite,    kindSet({Shape}),                                               u"Width の書き込み"},
};
// clang-format on

static_assert(indexedByEnum(kOffers, &Offer::method), "the table is indexed by the method");

// A widget is at most 16777215 pixels wide.
constexpr float kMaxWidthTwips = 16777215.0F * kTwipsPerPixel;

} // namespace

// The method's enum value indexes the row directly, which the static_assert above keeps true; a
// VisibleWrite on a Shape finds the Shape bit clear and gets kNotSupported.
Status callStatus(Control control, ControlMethod method)
{
    const unsigned kinds = kOffers.at(static_cast<std::size_t>(method)).kinds;
    return (kinds & (1U << static_cast<unsigned>(controlKind(control)))) != 0 ? 0 : kNotSupported;
}

// The kind test runs first, so a control that is not an array gets kNotSupported rather than
// kNoSuchElement; only an array whose index has no element gets the latter.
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
    // Both ends are allowed; a negative width fails, and so does NaN, since it fails both
    // comparisons.
    return twips >= 0.0F && twips <= kMaxWidthTwips ? 0 : kInvalidValue;
}

std::u16string_view methodWording(ControlMethod method)
{
    return kOffers.at(static_cast<std::size_t>(method)).wording;
}

// The methods come out in table order, which the static_assert ties to the enum's order.
std::vector<ControlMethod> controlMethods()
{
    std::vector<ControlMethod> methods;
    for (const Offer& offer : kOffers) {
        methods.push_back(offer.method);
    }
    return methods;
}
