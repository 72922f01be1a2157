// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/named_case.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <vector>

namespace {

using enum Control;

// Adds to the control the role and the UTF-8 name a screen reader should report for it.
struct ReadCase : ControlCase {
    QAccessible::Role role;
    const char* name;
};

const std::vector<ReadCase> kReadings = {
    {Image1, QAccessible::Button, "ゲームスタート"},
    {Image2, QAccessible::Button, "ゲームスタート"},
    {Image3, QAccessible::Button, "おわる"},
    {Image4, QAccessible::Button, "おわる"},
    {gu0, QAccessible::Button, "グー"},
    {ty2, QAccessible::Button, "チョキ"},
    {pa1, QAccessible::Button, "パー"},
    {comMsg, QAccessible::Button, "メッセージ送りボタン"},
    {lblMsg, QAccessible::StaticText, "ミラコルテへようこそ。▼"},
    {pic1, QAccessible::Graphic, "あいが得意げにこぶしを上げている"},
    {picGuteki, QAccessible::Graphic, "あいの手: グー"},
    {picPa, QAccessible::Graphic, "あなたの手: パー"},
    {tLife1, QAccessible::ProgressBar, "あい"},
    {pLife0, QAccessible::ProgressBar, "プレイヤー"},
};

// Asks Qt's accessibility layer for the interface of the control's widget; it can be null, which
// the parameterized test asserts against.
QAccessibleInterface* readerView(WindowDriver& window, Control control)
{
    return QAccessible::queryAccessibleInterface(window.widget(control));
}

class ScreenReader : public ::testing::TestWithParam<ReadCase> {
protected:
    WindowDriver window;
};

TEST_P(ScreenReader, ReadsTheControlsRoleAndJapaneseName)
{
    const ReadCase& reading = GetParam();
    QAccessibleInterface* control = readerView(window, reading.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), reading.role);
    EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(reading.name));
}

INSTANTIATE_TEST_SUITE_P(Controls, ScreenReader, ::testing::ValuesIn(kReadings), kControlCaseName);

TEST(ScreenReaderPlay, PressActionStartsTheGameAndBarsReadTheirLives)
{
    WindowDriver window;
    // Random 0 makes the rock throw win, so the opponent's bar is the one that loses a life.
    window.script().setRandom(0.0F);
    QAccessibleActionInterface* start = readerView(window, Image1)->actionInterface();
    ASSERT_NE(start, nullptr);
    // Checked before doAction so a control without a press action fails here instead of doing
    // nothing.
    ASSERT_TRUE(start->actionNames().contains(QAccessibleActionInterface::pressAction()));
    start->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(window.isShown(Frame1));

    EXPECT_EQ(readerView(window, tLife1)->text(QAccessible::Value), QStringLiteral("5 / 5"));
    // Advances until the rock button is enabled; then one throw and one message click settle the
    // round.
    window.playUntil([&] { return window.widget(gu0)->isEnabled(); });
    clickPointer(window.widget(gu0));
    clickPointer(window.widget(comMsg));
    QAccessibleInterface* opponent = readerView(window, tLife1);
    // The value text reads lives as remaining over five, and the value interface gives the same
    // count as a number: one won throw takes the opponent from 5 to 4 while the player's bar stays
    // at 5 / 5.
    EXPECT_EQ(opponent->text(QAccessible::Value), QStringLiteral("4 / 5"));
    EXPECT_EQ(opponent->valueInterface()->currentValue().toInt(), 4);
    EXPECT_EQ(readerView(window, pLife0)->text(QAccessible::Value), QStringLiteral("5 / 5"));
    // The message label's name follows the line the window currently shows.
    EXPECT_EQ(readerView(window, lblMsg)->text(QAccessible::Name), window.currentLine());
}

} // namespace
