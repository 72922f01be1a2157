// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/dialogue_script.h"

#include <array>

namespace {

using enum Control;

constexpr Action line(std::u16string_view text)
{
    return Line{text};
}

constexpr Action show(Control control)
{
    return SetVisible{control, true};
}

constexpr Action hide(Control control)
{
    return SetVisible{control, false};
}

constexpr Action roundCall()
{
    return RoundCall{};
}

constexpr Action setMsgNo(std::int16_t value)
{
    return SetVariable{&GameState::msgNo, value};
}

constexpr Action setPLifeCount(std::int16_t value)
{
    return SetVariable{&GameState::pLifeCount, value};
}

constexpr Action setTLifeCount(std::int16_t value)
{
    return SetVariable{&GameState::tLifeCount, value};
}

constexpr std::int16_t kAfterRetry = 101;

// The step after the one stored here is played next: draws and losses go on
// to the call 102, the ends of a game to the opening line 101.
// clang-format off
constexpr std::array kScript = {
    // opening
    ScriptRow{100, line(u"ルールは知ってますよね？▼")},
    ScriptRow{101, line(u"それじゃ始めましょうか...▼")},
    ScriptRow{102, roundCall()},
    // draw and lost throw
    ScriptRow{70, line(u"あいこです。もう一回!!▼")}, ScriptRow{70, setMsgNo(kAfterRetry)},
    ScriptRow{80, line(u"あなたの負け。次っ!▼")},    ScriptRow{80, setMsgNo(kAfterRetry)},
    // stage 1: she laughs it off
    ScriptRow{40, line(u"あなたの勝ち。▼")},
    ScriptRow{41, line(u"あはっ、負けちゃった！あなた強いのね！▼")},
    ScriptRow{42, line(u"・・・▼")},
    ScriptRow{43, hide(pic1)}, ScriptRow{43, show(pic2)}, ScriptRow{43, line(u"さ、次いきましょ！。▼")},
    ScriptRow{44, line(u"次は負けないんだから。▼")},
    ScriptRow{45, roundCall()},
    // stage 2: surprised, then pouting
    ScriptRow{30, line(u"またあなたの勝ちよ！▼")},
    ScriptRow{31, line(u"う～ん、ちょっと油断したわ。▼")},
    ScriptRow{32, hide(pic2)}, ScriptRow{32, show(pic3)},
    ScriptRow{32, line(u"もう、なんで勝てないのよ～。次こそ本気を出すんだから！▼")},
    ScriptRow{33, line(u"次はグーを出そうかな～？それともパーかしらね？▼")},
    ScriptRow{34, roundCall()},
    // stage 3: flustered
    ScriptRow{20, line(u"うわ～、またあなたの勝ちよ！▼")},
    ScriptRow{21, line(u"ど、どうして？私のほうが強いのに！▼")},
    ScriptRow{22, hide(pic3)}, ScriptRow{22, show(pic4)}, ScriptRow{22, line(u"あれれ、あれれ～？▼")},
    ScriptRow{23, line(u"こ、こうなったら奥の手よ！ぜったいに、ぜったいに負けないんだからね！▼")},
    ScriptRow{24, roundCall()},
    // stage 4: close to tears
    ScriptRow{10, line(u"えぇっ、また私の負け？・・・▼")},
    ScriptRow{11, line(u"もう後がないわ・・・お願いっ！▼")},
    ScriptRow{12, hide(pic4)}, ScriptRow{12, show(pic5)}, ScriptRow{12, line(u"ぐすっ、ひどいよ")},
    ScriptRow{13, line(u"泣いてないもん！最後の勝負よっ！▼")},
    ScriptRow{14, roundCall()},
    // stage 5: a cheerful defeat and a prize
    ScriptRow{0, line(u"あわわ・・・私、負けちゃった。▼")},
    ScriptRow{1, line(u"ふふ、参りました▼")},
    ScriptRow{2, line(u"はい、これ。ごほうびよっ！▼")}, ScriptRow{2, hide(pic5)}, ScriptRow{2, show(pic6)},
    // end of the match, back to the title
    ScriptRow{3, line(u"また遊んでね！！")},
    ScriptRow{4, setMsgNo(kFirstStep)}, ScriptRow{4, setPLifeCount(kFullLives)}, ScriptRow{4, setTLifeCount(kFullLives)},
    ScriptRow{4, hide(pic1)}, ScriptRow{4, hide(pic2)}, ScriptRow{4, hide(pic3)},
    ScriptRow{4, hide(pic4)}, ScriptRow{4, hide(pic5)}, ScriptRow{4, hide(pic6)},
    ScriptRow{4, hide(Frame1)}, ScriptRow{4, hide(lblMsg)}, ScriptRow{4, hide(comMsg)},
    // game over, back to the title
    ScriptRow{1000, line(u"残念、ゲームオーバーです")},
    ScriptRow{1001, hide(pic1)}, ScriptRow{1001, hide(pic2)}, ScriptRow{1001, hide(pic3)},
    ScriptRow{1001, hide(pic4)}, ScriptRow{1001, hide(pic5)}, ScriptRow{1001, hide(pic6)},
    ScriptRow{1001, setPLifeCount(kFullLives)}, ScriptRow{1001, setTLifeCount(kFullLives)},
    ScriptRow{1001, setMsgNo(kFirstStep)},
    ScriptRow{1001, hide(Frame1)}, ScriptRow{1001, hide(lblMsg)}, ScriptRow{1001, hide(comMsg)},
};
// clang-format on

} // namespace

std::span<const ScriptRow> dialogueScript()
{
    return kScript;
}
