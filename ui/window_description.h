// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_set.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// 1440 to the inch, so 15 to the pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Left and Top from the container's top-left corner.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct FontSetting {
    std::u16string_view face;
    float points;
    bool bold;
};

// A command button shows its caption, or its picture and no caption.
enum class ButtonStyle : std::uint8_t { Standard, Graphical };

// Every setting of one control as the window is created. Kind, container and
// array index are the control set's; the start values of what the handlers
// change (Visible, Enabled, a label's Caption, a bar's Width) are too. An
// empty optional is the kind's default.
struct ControlLayout {
    Control control;
    TwipsRect geometry;
    std::optional<Rgb> backColour;
    std::optional<Rgb> foreColour;
    // Shapes: the solid fill; none draws only back and border.
    std::optional<Rgb> fillColour;
    // Shapes and labels: back colour painted rather than see-through.
    bool opaqueBack;
    std::optional<FontSetting> font;
    // Captions that no handler ever writes (the frame, the message button).
    std::u16string_view fixedCaption;
    bool wraps;
    ButtonStyle style;
    // Focus order among the controls that have one, lowest first.
    std::optional<std::uint8_t> tabIndex;
    // File name under the embedded pictures; empty when the control has none.
    std::string_view picture;
};

struct WindowSettings {
    std::u16string_view caption;
    int clientWidthTwips;
    int clientHeightTwips;
    // The window's font, used by every control without one of its own.
    FontSetting font;
    std::string_view picture;
    std::string_view icon;
};

const WindowSettings& windowSettings();
// Every control of Form1; the panel's follow Frame1, and within each container
// the order runs front to back.
std::span<const ControlLayout> windowLayout();

// Controls with a window of their own stack in front of the drawn ones.
bool hasOwnWindow(ControlKind kind);
