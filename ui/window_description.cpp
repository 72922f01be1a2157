// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "ui/window_description.h"

#include <array>

namespace {

using enum Control;
using enum ButtonStyle;
using std::nullopt;

// Back colour of Frame1 and of the hand pictures and labels on it, so they blend into the panel.
constexpr Rgb kPanelGreen{0, 128, 0};
// Used only as pic1's back colour.
constexpr Rgb kStageGrey{224, 224, 224};
// Back colour of Shape1 and of the dialogue label lblMsg.
constexpr Rgb kBlack{0, 0, 0};
// Text colour of lblMsg, drawn on its black back.
constexpr Rgb kWhite{255, 255, 255};
// Solid fill of both life bars, pLife0 and tLife1.
constexpr Rgb kLifeBlue{0, 0, 255};

// The face name is written in full-width letters and shared by the window font and the dialogue
// font.
constexpr std::u16string_view kGothic = u"ＭＳ Ｐゴシック";
// 14.25 points bold, which fontPixelSize() turns into 19 px.
constexpr FontSetting kDialogueFont{kGothic, 14.25F, true};

// All six stage pictures share this rectangle and stack on one spot: 8, 8, 337 by 465 px on the
// form.
constexpr TwipsRect kStage{120, 120, 5055, 6975};
// picGu, picTyo and picPa share this rectangle in Frame1, 157, 128, 111 by 108 px; which one shows
// depends on their Visible.
constexpr TwipsRect kPlayersHand{2355, 1920, 1665, 1620};
// The opponent's three hands share this rectangle in Frame1: 17, 50, 111 by 112 px.
constexpr TwipsRect kOpponentsHand{255, 750, 1665, 1680};
// pLife0 and Shape2 lie on the same spot, 104, 240, 169 by 25 px in Frame1.
constexpr TwipsRect kPlayersGauge{1560, 3600, kGaugeWidthTwips, 375};
// tLife1 and Shape1 share this rectangle. tLife1 comes first in the table, so it is drawn in front
// of Shape1.
constexpr TwipsRect kOpponentsGauge{1560, 240, kGaugeWidthTwips, 375};

// The client area is 9600 by 7185 twips, which is 640 by 479 px. heldPictures() places
// background.jpg first, over that whole area.
constexpr WindowSettings kWindow{
    .caption = u"ミラコルテ",
    .clientWidthTwips = 9600,
    .clientHeightTwips = 7185,
    .font = {kGothic, 9.0F, false},
    .picture = "background.jpg",
    .icon = "icon.ico",
};

// clang-format off
constexpr std::array kLayout = {
//            control     geometry                  back          fore      fill       opaque font           fixed caption                 wraps  style      tab  picture
    ControlLayout{pic6,       kStage,                   nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  19,  "pic6.gif"},
    ControlLayout{pic5,       kStage,                   nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  18,  "pic5.jpg"},
    ControlLayout{pic4,       kStage,                   nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  17,  "pic4.jpg"},
    ControlLayout{pic3,       kStage,                   nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  16,  "pic3.jpg"},
    ControlLayout{pic2,       kStage,                   nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  15,  "pic2.jpg"},
    ControlLayout{comMsg,     {6585, 5520, 2910, 495},  nullopt,      nullopt,  nullopt,   false, nullopt,       u"メッセージ送りボタン",      false, Standard,  8,   {}},
    ControlLayout{Frame1,     {5175, 90, 4335, 5910},   kPanelGreen,  nullopt,  nullopt,   true,  nullopt,       u"ゲームインターフェイス部分", false, Standard,  1,   {}},
    ControlLayout{picTyo,     kPlayersHand,             kPanelGreen,  nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  14,  "picTyo.gif"},
    ControlLayout{picPa,      kPlayersHand,             kPanelGreen,  nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  13,  "picPa.gif"},
    ControlLayout{picGu,      kPlayersHand,             kPanelGreen,  nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  12,  "picGu.gif"},
    ControlLayout{picPateki,  kOpponentsHand,           kPanelGreen,  nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  11,  "picPateki.gif"},
    ControlLayout{picTyoteki, kOpponentsHand,           kPanelGreen,  nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  10,  "picTyoteki.gif"},
    ControlLayout{picGuteki,  kOpponentsHand,           kPanelGreen,  nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  9,   "picGuteki.gif"},
    ControlLayout{ty2,        {1560, 4080, 1215, 1215}, nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Graphical, 4,   "ty.gif"},
    ControlLayout{pa1,        {2880, 4080, 1215, 1215}, nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Graphical, 3,   "pa.gif"},
    ControlLayout{gu0,        {240, 4080, 1215, 1215},  nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Graphical, 2,   "gu.gif"},
    ControlLayout{pLife0,     kPlayersGauge,            nullopt,      nullopt,  kLifeBlue, false, nullopt,       {},                           false, Standard,  nullopt, {}},
    ControlLayout{Shape2,     kPlayersGauge,            nullopt,      nullopt,  nullopt,   true,  nullopt,       {},                           false, Standard,  nullopt, {}},
    ControlLayout{tLife1,     kOpponentsGauge,          nullopt,      nullopt,  kLifeBlue, false, nullopt,       {},                           false, Standard,  nullopt, {}},
    ControlLayout{Label3_2,   {360, 240, 855, 255},     kPanelGreen,  nullopt,  nullopt,   true,  nullopt,       {},                           true,  Standard,  6,   {}},
    ControlLayout{Label3_0,   {120, 3720, 1335, 255},   kPanelGreen,  nullopt,  nullopt,   true,  nullopt,       {},                           true,  Standard,  5,   {}},
    // The one black of this box is its back colour: the opponent's lost
    // lives show as a black stretch to the right of her bar.
    ControlLayout{Shape1,     kOpponentsGauge,          kBlack,       nullopt,  nullopt,   true,  nullopt,       {},                           false, Standard,  nullopt, {}},
    ControlLayout{pic1,       kStage,                   kStageGrey,   nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  0,   "pic1.jpg"},
    ControlLayout{lblMsg,     {5160, 6000, 4335, 1095}, kBlack,       kWhite,   nullopt,   true,  kDialogueFont, {},                           true,  Standard,  7,   {}},
    ControlLayout{Image1,     {2130, 3840, 5325, 1260}, nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  nullopt, "Image1.gif"},
    ControlLayout{Image2,     {2160, 3720, 5325, 1380}, nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  nullopt, "Image2.gif"},
    ControlLayout{Image3,     {3360, 5760, 2730, 1320}, nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  nullopt, "Image3.gif"},
    ControlLayout{Image4,     {3420, 5640, 2730, 1440}, nullopt,      nullopt,  nullopt,   false, nullopt,       {},                           false, Standard,  nullopt, "Image4.gif"},
};
// clang-format on

// The layout follows the control set row for row, Form1 and the arrays aside.
constexpr bool layoutFollowsTheControlSet()
{
    // Form1, value 0, has no layout row, so row i must hold the control whose value is i + 1.
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        if (static_cast<std::size_t>(kLayout[i].control) != i + 1) {
            return false;
        }
    }
    // Requiring the size to equal Image4's value, 28, ends the table at Image4. Together with the
    // loop, this means each control from pic6 to Image4 appears exactly once, in order, and no
    // array has a row.
    return kLayout.size() == static_cast<std::size_t>(Image4);
}
// Breaking the row order or adding a row stops the build, because code that indexes the control
// set row for row relies on this order.
static_assert(layoutFollowsTheControlSet());

} // namespace

// Returns a reference to a static constant, so it is valid for the whole run.
const WindowSettings& windowSettings()
{
    return kWindow;
}

// The span views a static table; each row's control is its index plus one.
std::span<const ControlLayout> windowLayout()
{
    return kLayout;
}

// Only frames, picture boxes and command buttons count. Labels, images and shapes are drawn by
// their container, and forms and arrays also give false. frontToBack() uses this test to put the
// first group in front.
bool hasOwnWindow(ControlKind kind)
{
    return kind == ControlKind::Frame || kind == ControlKind::PictureBox || kind == ControlKind::CommandButton;
}
