// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/dialogue_script.h"

#include "logic/dialogue_steps.h"

#include <array>

namespace {

using enum Control;
using namespace step;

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

// The step after the one stored here is played next: draws and losses go on
// to the first call, the ends of a game to the second opening line.
// clang-format off
constexpr std::array kScript = {
    // opening
    ScriptRow{kOpening, line(u"ルールは知ってますよね？▼")},
    ScriptRow{kReopening, line(u"それじゃ始めましょうか...▼")},
    ScriptRow{kFirstCall, roundCall()},
    // draw and lost throw
    ScriptRow{kDraw, line(u"あいこです。もう一回!!▼")}, ScriptRow{kDraw, setMsgNo(kReopening)},
    ScriptRow{kLoss, line(u"あなたの負け。次っ!▼")},    ScriptRow{kLoss, setMsgNo(kReopening)},
    // stage 1: she laughs it off
    ScriptRow{stage(1, 0), line(u"あなたの勝ち。▼")},
    ScriptRow{stage(1, 1), line(u"あはっ、負けちゃった！あなた強いのね！▼")},
    ScriptRow{stage(1, 2), line(u"・・・▼")},
    ScriptRow{stage(1, 3), hide(pic1)}, ScriptRow{stage(1, 3), show(pic2)},
    ScriptRow{stage(1, 3), line(u"さ、次いきましょ！。▼")},
    ScriptRow{stage(1, 4), line(u"次は負けないんだから。▼")},
    ScriptRow{stage(1, 5), roundCall()},
    // stage 2: surprised, then pouting
    ScriptRow{stage(2, 0), line(u"またあなたの勝ちよ！▼")},
    ScriptRow{stage(2, 1), line(u"う～ん、ちょっと油断したわ。▼")},
    ScriptRow{stage(2, 2), hide(pic2)}, ScriptRow{stage(2, 2), show(pic3)},
    ScriptRow{stage(2, 2), line(u"もう、なんで勝てないのよ～。次こそ本気を出すんだから！▼")},
    ScriptRow{stage(2, 3), line(u"次はグーを出そうかな～？それともパーかしらね？▼")},
    ScriptRow{stage(2, 4), roundCall()},
    // stage 3: flustered
    ScriptRow{stage(3, 0), line(u"うわ～、またあなたの勝ちよ！▼")},
    ScriptRow{stage(3, 1), line(u"ど、どうして？私のほうが強いのに！▼")},
    ScriptRow{stage(3, 2), hide(pic3)}, ScriptRow{stage(3, 2), show(pic4)},
    ScriptRow{stage(3, 2), line(u"あれれ、あれれ～？▼")},
    ScriptRow{stage(3, 3), line(u"こ、こうなったら奥の手よ！ぜったいに、ぜったいに負けないんだからね！▼")},
    ScriptRow{stage(3, 4), roundCall()},
    // stage 4: close to tears
    ScriptRow{stage(4, 0), line(u"えぇっ、また私の負け？・・・▼")},
    ScriptRow{stage(4, 1), line(u"もう後がないわ・・・お願いっ！▼")},
    ScriptRow{stage(4, 2), hide(pic4)}, ScriptRow{stage(4, 2), show(pic5)},
    ScriptRow{stage(4, 2), line(u"ぐすっ、ひどいよ")},
    ScriptRow{stage(4, 3), line(u"泣いてないもん！最後の勝負よっ！▼")},
    ScriptRow{stage(4, 4), roundCall()},
    // stage 5: a cheerful defeat and a prize
    ScriptRow{stage(5, 0), line(u"あわわ・・・私、負けちゃった。▼")},
    ScriptRow{stage(5, 1), line(u"ふふ、参りました▼")},
    ScriptRow{stage(5, 2), line(u"はい、これ。ごほうびよっ！▼")},
    ScriptRow{stage(5, 2), hide(pic5)}, ScriptRow{stage(5, 2), show(pic6)},
    // end of the match, back to the title
    ScriptRow{stage(5, 3), line(u"また遊んでね！！")},
    ScriptRow{stage(5, 4), setMsgNo(kOpening)},
    ScriptRow{stage(5, 4), setPLifeCount(kFullLives)}, ScriptRow{stage(5, 4), setTLifeCount(kFullLives)},
    ScriptRow{stage(5, 4), hide(pic1)}, ScriptRow{stage(5, 4), hide(pic2)}, ScriptRow{stage(5, 4), hide(pic3)},
    ScriptRow{stage(5, 4), hide(pic4)}, ScriptRow{stage(5, 4), hide(pic5)}, ScriptRow{stage(5, 4), hide(pic6)},
    ScriptRow{stage(5, 4), hide(Frame1)}, ScriptRow{stage(5, 4), hide(lblMsg)}, ScriptRow{stage(5, 4), hide(comMsg)},
    // game over, back to the title
    ScriptRow{kGameOver, line(u"残念、ゲームオーバーです")},
    ScriptRow{kGameOverToTitle, hide(pic1)}, ScriptRow{kGameOverToTitle, hide(pic2)},
    ScriptRow{kGameOverToTitle, hide(pic3)}, ScriptRow{kGameOverToTitle, hide(pic4)},
    ScriptRow{kGameOverToTitle, hide(pic5)}, ScriptRow{kGameOverToTitle, hide(pic6)},
    ScriptRow{kGameOverToTitle, setPLifeCount(kFullLives)}, ScriptRow{kGameOverToTitle, setTLifeCount(kFullLives)},
    ScriptRow{kGameOverToTitle, setMsgNo(kOpening)},
    ScriptRow{kGameOverToTitle, hide(Frame1)}, ScriptRow{kGameOverToTitle, hide(lblMsg)},
    ScriptRow{kGameOverToTitle, hide(comMsg)},
};
// clang-format on

} // namespace

std::span<const ScriptRow> dialogueScript()
{
    return kScript;
}
