// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "ui/accessible_texts.h"

#include <array>

namespace {

using enum Control;

constexpr std::u16string_view kStart = u"ゲームスタート";
constexpr std::u16string_view kStartHow = u"じゃんけんの勝負を始めます";
constexpr std::u16string_view kExit = u"おわる";
constexpr std::u16string_view kExitHow = u"ゲームを終了します";

// clang-format off
constexpr std::array kTexts = {
//               control     name                          description                                      steps
    AccessibleText{Image1,     kStart,                       kStartHow,                                       0},
    AccessibleText{Image2,     kStart,                       kStartHow,                                       0},
    AccessibleText{Image3,     kExit,                        kExitHow,                                        0},
    AccessibleText{Image4,     kExit,                        kExitHow,                                        0},
    AccessibleText{gu0,        u"グー",                      u"グーを出します",                               0},
    AccessibleText{ty2,        u"チョキ",                    u"チョキを出します",                             0},
    AccessibleText{pa1,        u"パー",                      u"パーを出します",                               0},
    AccessibleText{comMsg,     {},                           u"次のせりふへ進みます",                         0},
    AccessibleText{lblMsg,     {},                           u"あいのせりふ",                                 0},
    AccessibleText{Frame1,     u"ゲーム画面",                {},                                              0},
    AccessibleText{pic1,       u"あいが得意げにこぶしを上げている",       u"ステージ1",                   0},
    AccessibleText{pic2,       u"あいがびっくりして両手を上げている",     u"ステージ2",                   0},
    AccessibleText{pic3,       u"あいがむっとして腕を組んでいる",         u"ステージ3",                   0},
    AccessibleText{pic4,       u"あいが目を回して汗をかいている",         u"ステージ4",                   0},
    AccessibleText{pic5,       u"あいが涙を流して泣いている",             u"ステージ5",                   0},
    AccessibleText{pic6,       u"あいがほほえんでプレゼントを差し出している", u"ステージ6",               0},
    AccessibleText{picGu,      u"あなたの手: グー",          {},                                              0},
    AccessibleText{picTyo,     u"あなたの手: チョキ",        {},                                              0},
    AccessibleText{picPa,      u"あなたの手: パー",          {},                                              0},
    AccessibleText{picGuteki,  u"あいの手: グー",            {},                                              0},
    AccessibleText{picTyoteki, u"あいの手: チョキ",          {},                                              0},
    AccessibleText{picPateki,  u"あいの手: パー",            {},                                              0},
    AccessibleText{pLife0,     u"プレイヤー",                u"プレイヤーのライフ",                           kFullLives},
    AccessibleText{tLife1,     u"あい",                      u"あいのライフ",                                 kFullLives},
};
// clang-format on

} // namespace

std::optional<AccessibleText> accessibleText(Control control)
{
    for (const AccessibleText& text : kTexts) {
        if (text.control == control) {
            return text;
        }
    }
    return std::nullopt;
}
