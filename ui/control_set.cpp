// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "ui/control_set.h"

#include "ui/enum_indexed.h"

#include <array>
#include <cstddef>

namespace {

using enum Control;
using K = ControlKind;

// lblMsg's start caption, the dialogue line shown before any handler writes the label.
constexpr std::u16string_view kWelcomeLine = u"ミラコルテへようこそ。▼";
// Marks rows whose width no handler changes. Only the four shapes (pLife0, Shape2, tLife1, Shape1)
// start at kGaugeWidthTwips.
constexpr float kNoWidth = 0.0F;

// clang-format off
constexpr std::array kControls = {
//  control     name          kind               container array        index visible enabled caption       width
    ControlRow{Form1,      "Form1",      K::Form,          Form1,  std::nullopt, 0, true,  true,  {},           kNoWidth},
    ControlRow{pic6,       "pic6",       K::PictureBox,    Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{pic5,       "pic5",       K::PictureBox,    Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{pic4,       "pic4",       K::PictureBox,    Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{pic3,       "pic3",       K::PictureBox,    Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{pic2,       "pic2",       K::PictureBox,    Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{comMsg,     "comMsg",     K::CommandButton, Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{Frame1,     "Frame1",     K::Frame,         Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{picTyo,     "picTyo",     K::PictureBox,    Frame1, std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{picPa,      "picPa",      K::PictureBox,    Frame1, std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{picGu,      "picGu",      K::PictureBox,    Frame1, std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{picPateki,  "picPateki",  K::PictureBox,    Frame1, std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{picTyoteki, "picTyoteki", K::PictureBox,    Frame1, std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{picGuteki,  "picGuteki",  K::PictureBox,    Frame1, std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{ty2,        "ty(2)",      K::CommandButton, Frame1, tyArray,      2, true,  false, {},           kNoWidth},
    ControlRow{pa1,        "pa(1)",      K::CommandButton, Frame1, paArray,      1, true,  false, {},           kNoWidth},
    ControlRow{gu0,        "gu(0)",      K::CommandButton, Frame1, guArray,      0, true,  false, {},           kNoWidth},
    ControlRow{pLife0,     "pLife(0)",   K::Shape,         Frame1, pLifeArray,   0, true,  true,  {},           kGaugeWidthTwips},
    ControlRow{Shape2,     "Shape2",     K::Shape,         Frame1, std::nullopt, 0, true,  true,  {},           kGaugeWidthTwips},
    ControlRow{tLife1,     "tLife(1)",   K::Shape,         Frame1, tLifeArray,   1, true,  true,  {},           kGaugeWidthTwips},
    ControlRow{Label3_2,   "Label3(2)",  K::Label,         Frame1, Label3Array,  2, true,  true,  u"あい",      kNoWidth},
    ControlRow{Label3_0,   "Label3(0)",  K::Label,         Frame1, Label3Array,  0, true,  true,  u"プレイヤーライフ", kNoWidth},
    ControlRow{Shape1,     "Shape1",     K::Shape,         Frame1, std::nullopt, 0, true,  true,  {},           kGaugeWidthTwips},
    ControlRow{pic1,       "pic1",       K::PictureBox,    Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{lblMsg,     "lblMsg",     K::Label,         Form1,  std::nullopt, 0, false, true,  kWelcomeLine, kNoWidth},
    ControlRow{Image1,     "Image1",     K::Image,         Form1,  std::nullopt, 0, true,  true,  {},           kNoWidth},
    ControlRow{Image2,     "Image2",     K::Image,         Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{Image3,     "Image3",     K::Image,         Form1,  std::nullopt, 0, true,  true,  {},           kNoWidth},
    ControlRow{Image4,     "Image4",     K::Image,         Form1,  std::nullopt, 0, false, true,  {},           kNoWidth},
    ControlRow{guArray,    "gu",         K::ControlArray,  Form1,  std::nullopt, 0, true,  true,  {},           kNoWidth},
    ControlRow{paArray,    "pa",         K::ControlArray,  Form1,  std::nullopt, 0, true,  true,  {},           kNoWidth},
    ControlRow{tyArray,    "ty",         K::ControlArray,  Form1,  std::nullopt, 0, true,  true,  {},           kNoWidth},
    ControlRow{pLifeArray, "pLife",      K::ControlArray,  Frame1, std::nullopt, 0, true,  true,  {},           kNoWidth},
    ControlRow{tLifeArray, "tLife",      K::ControlArray,  Frame1, std::nullopt, 0, true,  true,  {},           kNoWidth},
    ControlRow{Label3Array,"Label3",     K::ControlArray,  Frame1, std::nullopt, 0, true,  true,  {},           kNoWidth},
};
// clang-format on

static_assert(indexedByEnum(kControls, &ControlRow::control), "controlRow() indexes the table by the enum value");

// Pairs each kind with the text controlKindName() returns for it.
struct KindName {
    ControlKind kind;
    std::string_view name;
};

// The rows must follow the declaration order of ControlKind, because controlKindName() indexes
// this table by the kind's value.
constexpr std::array kKindNames = {
    KindName{K::Form, "Form"},
    KindName{K::Frame, "Frame"},
    KindName{K::PictureBox, "PictureBox"},
    KindName{K::CommandButton, "CommandButton"},
    KindName{K::Label, "Label"},
    KindName{K::Image, "Image"},
    KindName{K::Shape, "Shape"},
    KindName{K::ControlArray, "ControlArray"},
};

// Adding or reordering a kind without a matching row here stops the build instead of returning the
// wrong name.
static_assert(indexedByEnum(kKindNames, &KindName::kind), "controlKindName() indexes the table by the kind");

} // namespace

// The span views a static table, so it is valid for the whole run. Row i is the row of the control
// whose value is i: Form1, the 28 controls, then the six arrays, 35 rows in all.
std::span<const ControlRow> controlSet()
{
    return kControls;
}

// Direct indexing relies on the static_assert above. at() throws std::out_of_range for a value
// past the table, such as a Control cast from 35.
const ControlRow& controlRow(Control control)
{
    return kControls.at(static_cast<std::size_t>(control));
}

// Array elements carry their index in the name, so gu0 gives "gu(0)", while the array rows give
// the bare name, so guArray gives "gu".
std::string_view controlName(Control control)
{
    return controlRow(control).name;
}

ControlKind controlKind(Control control)
{
    return controlRow(control).kind;
}

// Bounded by at() in the same way as controlRow(): a kind cast from 8 or more throws
// std::out_of_range.
std::string_view controlKindName(ControlKind kind)
{
    return kKindNames.at(static_cast<std::size_t>(kind)).name;
}

// A linear scan over all rows. Rows that belong to no array hold an empty optional, and an empty
// optional never compares equal to a Control, so they never match. For example, (guArray, 0) gives
// gu0, (Label3Array, 2) gives Label3_2, and (Label3Array, 1) or (guArray, 1) give nullopt. Passing
// a control that is not an array, such as Form1, also gives nullopt.
std::optional<Control> arrayElement(Control array, std::int16_t index)
{
    for (const ControlRow& row : kControls) {
        // Rows outside any array also hold index 0, so the array test is what keeps them from
        // matching a query for index 0.
        if (row.array == array && row.index == index) {
            return row.control;
        }
    }
    return std::nullopt;
}
