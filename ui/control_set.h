// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The named objects of the window Form1: the form, its 28 controls in the
// order of the window description (front to back within each container),
// then the six control arrays through which array elements are reached.
// clang-format off
enum class Control : std::uint8_t {
    Form1,
    pic6, pic5, pic4, pic3, pic2,
    comMsg,
    Frame1,
    picTyo, picPa, picGu, picPateki, picTyoteki, picGuteki,
    ty2, pa1, gu0,
    pLife0, Shape2, tLife1,
    Label3_2, Label3_0,
    Shape1,
    pic1,
    lblMsg,
    Image1, Image2, Image3, Image4,
    guArray, paArray, tyArray, pLifeArray, tLifeArray, Label3Array,
};
// clang-format on

// The interface a control offers; a failed call names it in the error.
// clang-format off
enum class ControlKind : std::uint8_t {
    Form, Frame, PictureBox, CommandButton, Label, Image, Shape, ControlArray,
};
// clang-format on

struct ControlRow {
    Control control;
    std::string_view name;
    ControlKind kind;
    Control container;
    // For an array element: its array and fixed index.
    std::optional<Control> array;
    std::int16_t index;
    // Start values of the properties a handler changes.
    bool visible;
    bool enabled;
    std::u16string_view caption;
    float widthTwips;
};

// Each side's lives at the start of a game; a life bar shows them as so many
// steps of its gauge.
inline constexpr std::int16_t kFullLives = 5;

// Full gauge width; the life bars start full and Shape1 keeps it for the run.
inline constexpr int kGaugeWidthTwips = 2535;

std::span<const ControlRow> controlSet();
const ControlRow& controlRow(Control control);
std::string_view controlName(Control control);
ControlKind controlKind(Control control);
std::string_view controlKindName(ControlKind kind);

// A control shows when it is visible and so is every container around it;
// `visible` tells whether one control is, by its own Visible alone.
template <typename VisibleOf>
bool showsOnScreen(Control control, const VisibleOf& visible)
{
    for (;;) {
        if (!visible(control)) {
            return false;
        }
        const Control container = controlRow(control).container;
        if (container == control) {
            return true;
        }
        control = container;
    }
}

// The element of `array` at `index`, or nothing when the array has none there.
std::optional<Control> arrayElement(Control array, std::int16_t index);
