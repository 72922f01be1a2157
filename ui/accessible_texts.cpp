// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "ui/accessible_texts.h"

#include <array>
#include <cmath>

namespace {

using enum Control;

// Image1 and Image2 share this name and description, so a screen reader reads the start button the
// same whichever of the two images is showing.
constexpr std::u16string_view kStart = u"ゲームスタート";
constexpr std::u16string_view kStartHow = u"じゃんけんの勝負を始めます";
// Image3 and Image4 share the exit texts in the same way as the two start images share theirs.
constexpr std::u16string_view kExit = u"おわる";
constexpr std::u16string_view kExitHow = u"ゲームを終了します";

// clang-format off
constexpr std::array kTexts = {
//               control     name                          description                                      steps       spoken
    AccessibleText{Image1,     kStart,                       kStartHow,                                       0,          false},
    AccessibleText{Image2,     kStart,                       kStartHow,                                       0,          false},
    AccessibleText{Image3,     kExit,                        kExitHow,                                        0,          false},
    AccessibleText{Image4,     kExit,                        kExitHow,                                        0,          false},
    AccessibleText{gu0,        u"グー",                      u"グーを出します",                               0,          false},
    AccessibleText{ty2,        u"チョキ",                    u"チョキを出します",                             0,          false},
    AccessibleText{pa1,        u"パー",                      u"パーを出します",                               0,          false},
    AccessibleText{comMsg,     {},                           u"次のせりふへ進みます",                         0,          false},
    AccessibleText{lblMsg,     {},                           u"あいのせりふ",                                 0,          true},
    AccessibleText{Frame1,     u"ゲーム画面",                {},                                              0,          false},
    AccessibleText{pic1,       u"あいが得意げにこぶしを上げている",       u"ステージ1",                   0,          true},
    AccessibleText{pic2,       u"あいがびっくりして両手を上げている",     u"ステージ2",                   0,          true},
    AccessibleText{pic3,       u"あいがむっとして腕を組んでいる",         u"ステージ3",                   0,          true},
    AccessibleText{pic4,       u"あいが目を回して汗をかいている",         u"ステージ4",                   0,          true},
    AccessibleText{pic5,       u"あいが涙を流して泣いている",             u"ステージ5",                   0,          true},
    AccessibleText{pic6,       u"あいがほほえんでプレゼントを差し出している", u"ステージ6",               0,          true},
    AccessibleText{picGu,      u"あなたの手: グー",          {},                                              0,          true},
    AccessibleText{picTyo,     u"あなたの手: チョキ",        {},                                              0,          true},
    AccessibleText{picPa,      u"あなたの手: パー",          {},                                              0,          true},
    AccessibleText{picGuteki,  u"あいの手: グー",            {},                                              0,          true},
    AccessibleText{picTyoteki, u"あいの手: チョキ",          {},                                              0,          true},
    AccessibleText{picPateki,  u"あいの手: パー",            {},                                              0,          true},
    AccessibleText{pLife0,     u"プレイヤー",                u"プレイヤーのライフ",                           kFullLives, true},
    AccessibleText{tLife1,     u"あい",                      u"あいのライフ",                                 kFullLives, true},
};
// clang-format on

} // namespace

// Searches kTexts row by row, because kTexts is not in enum order and so cannot be indexed like
// the control set. Each control has at most one row, so the match returned is the only one.
// Controls without a row (Form1, Shape1, Shape2, both Label3 elements and the arrays) give
// nullopt, and the screen reader then keeps their own text.
std::optional<AccessibleText> accessibleText(Control control)
{
    for (const AccessibleText& text : kTexts) {
        if (text.control == control) {
            // Returns a copy of the row; its string views point at string literals, so they stay
            // valid after the table lookup.
            return text;
        }
    }
    return std::nullopt;
}

// Scales the bar's current width onto its step count. With 5 steps, the full 2535 twips reads 5 /
// 5. A width of 1521 gives 1521 * 5 / 2535 = 3.0, so it reads 3 / 5. A width of 1268 gives about
// 2.501, which rounds to 3. A width of 0 reads 0 / 5.
std::optional<GaugeReading> gaugeReading(Control control, float widthTwips)
{
    const std::optional<AccessibleText> text = accessibleText(control);
    // Only pLife0 and tLife1 have a non-zero step count. Shape1 and Shape2 sit at gauge width but
    // are not read as gauges, and neither is any control missing from kTexts.
    if (!text || text->gaugeSteps == 0) {
        return std::nullopt;
    }
    // The arithmetic is done in float. Nothing here bounds the value to 0..steps, so the reading
    // follows whatever width it is given.
    const float steps = widthTwips * static_cast<float>(text->gaugeSteps) / static_cast<float>(kGaugeWidthTwips);
    // std::lround rounds halves away from zero, so an exact 2.5 steps reads as 3.
    return GaugeReading{static_cast<int>(std::lround(steps)), text->gaugeSteps};
}
