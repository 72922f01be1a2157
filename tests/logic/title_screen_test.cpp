// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "logic/title_screen.h"
#include "tests/support/game_fixture.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using enum Control;

// A title handler, its name for failure messages, and the exact writes it must make.
struct HandlerCase {
    void (*handler)(FormsRuntime&);
    const char* name;
    std::vector<std::string> writes;
};

class TitleScreen : public GameFixture {};

TEST_F(TitleScreen, EachHandlerWritesItsVisibleValuesInOrderEveryTime)
{
    const std::array cases = {
        HandlerCase{Form_MouseMove,
                    "Form_MouseMove",
                    {"Image2.Visible=False", "Image4.Visible=False", "Image1.Visible=True", "Image3.Visible=True"}},
        HandlerCase{Image1_MouseMove,
                    "Image1_MouseMove",
                    {"Image1.Visible=False", "Image2.Visible=True", "Image4.Visible=False", "Image3.Visible=True"}},
        HandlerCase{Image3_MouseMove,
                    "Image3_MouseMove",
                    {"Image3.Visible=False", "Image4.Visible=True", "Image2.Visible=False", "Image1.Visible=True"}},
        HandlerCase{Image2_Click,
                    "Image2_Click",
                    {"Image2.Visible=False", "Image3.Visible=False", "Frame1.Visible=True", "lblMsg.Visible=True",
                     "comMsg.Visible=True", "pic2.Visible=False", "pic3.Visible=False", "pic4.Visible=False",
                     "pic5.Visible=False", "pic6.Visible=False", "pic1.Visible=True"}},
    };
    for (const HandlerCase& c : cases) {
        // Run twice, so a handler is seen to write every value again even when the control already
        // holds it.
        for (int time = 0; time < 2; ++time) {
            runtime.clearCallLog();
            c.handler(runtime);
            EXPECT_EQ(runtime.callLog(), c.writes) << c.name << " run " << time;
            EXPECT_EQ(runtime.liveReferences(), 0);
        }
    }
}

TEST_F(TitleScreen, AtMostOneButtonIsLitWhateverThePointerDoes)
{
    // Whether Image2 and Image4 are shown, the two looks that mean a lit button.
    auto lit = [this] { return std::pair{runtime.state(Image2).visible, runtime.state(Image4).visible}; };
    Image1_MouseMove(runtime);
    EXPECT_EQ(lit(), std::pair(true, false));
    Image3_MouseMove(runtime);
    EXPECT_EQ(lit(), std::pair(false, true));
    // Image3_MouseMove shows Image1 again while lighting the exit button.
    EXPECT_TRUE(runtime.state(Image1).visible);
    Form_MouseMove(runtime);
    EXPECT_EQ(lit(), std::pair(false, false));
    EXPECT_TRUE(runtime.state(Image1).visible && runtime.state(Image3).visible);
}

TEST_F(TitleScreen, StartingShowsTheGameWithoutTouchingItsState)
{
    // Image2_Click hides only Image2 and Image3; Image1 and Image4 are already hidden by the move
    // over the start button.
    Image1_MouseMove(runtime);
    Image2_Click(runtime);
    for (Control control : {Image1, Image2, Image3, Image4}) {
        EXPECT_FALSE(runtime.state(control).visible) << controlName(control);
    }
    EXPECT_TRUE(runtime.isShown(Frame1) && runtime.isShown(lblMsg) && runtime.isShown(comMsg));
    EXPECT_TRUE(runtime.isShown(pic1));
    EXPECT_TRUE(runtime.state(comMsg).enabled) << "the message button can be clicked at once";
    EXPECT_TRUE(handButtonsDisabled());
    // msgNo is still 100, so the first message click plays step 100.
    EXPECT_EQ(state.msgNo, 100);
}

TEST_F(TitleScreen, LeavingShowsTheExitMessageOnce)
{
    Image4_Click(runtime);
    EXPECT_EQ(runtime.messageBoxes(), std::vector<std::u16string>{u"終了します"});
    EXPECT_TRUE(runtime.ended());

    // A fresh runtime, so the checks see only what Form_Unload does.
    MemoryRuntime closing;
    Form_Unload(closing);
    EXPECT_EQ(closing.messageBoxes(), std::vector<std::u16string>{u"終了します"});
    EXPECT_FALSE(closing.ended()) << "closing lets the window close by itself";
    EXPECT_EQ(closing.liveReferences(), 0);
}

} // namespace
