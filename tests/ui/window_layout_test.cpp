// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/frame_box.h"
#include "qt/widgets/image_box.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/shape_box.h"
#include "tests/support/named_case.h"
#include "tests/support/window_driver.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

// Names the control in test listings instead of dumping the row's bytes.
void PrintTo(const ControlLayout& layout, std::ostream* out)
{
    *out << controlName(layout.control);
}

namespace {

using enum Control;

// The window as the player measures it, in pixels at 96 dots per inch.
const std::map<Control, QRect> kPixelGeometry = {
    {pic6, {8, 8, 337, 465}},        {pic5, {8, 8, 337, 465}},        {pic4, {8, 8, 337, 465}},
    {pic3, {8, 8, 337, 465}},        {pic2, {8, 8, 337, 465}},        {comMsg, {439, 368, 194, 33}},
    {Frame1, {345, 6, 289, 394}},    {picTyo, {157, 128, 111, 108}},  {picPa, {157, 128, 111, 108}},
    {picGu, {157, 128, 111, 108}},   {picPateki, {17, 50, 111, 112}}, {picTyoteki, {17, 50, 111, 112}},
    {picGuteki, {17, 50, 111, 112}}, {ty2, {104, 272, 81, 81}},       {pa1, {192, 272, 81, 81}},
    {gu0, {16, 272, 81, 81}},        {pLife0, {104, 240, 169, 25}},   {Shape2, {104, 240, 169, 25}},
    {tLife1, {104, 16, 169, 25}},    {Label3_2, {24, 16, 57, 17}},    {Label3_0, {8, 248, 89, 17}},
    {Shape1, {104, 16, 169, 25}},    {pic1, {8, 8, 337, 465}},        {lblMsg, {344, 400, 289, 73}},
    {Image1, {142, 256, 355, 84}},   {Image2, {144, 248, 355, 92}},   {Image3, {224, 384, 182, 88}},
    {Image4, {228, 376, 182, 96}},
};

// Each kind is matched to the widget class built for it; a kind with no case here gives false, so
// such a row fails the test. Buttons and labels are checked against Qt's own classes, so any
// subclass of them passes too.
bool isOfKind(const QWidget* widget, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame:
        return qobject_cast<const FrameBox*>(widget) != nullptr;
    case ControlKind::PictureBox:
        return qobject_cast<const PictureBox*>(widget) != nullptr;
    case ControlKind::CommandButton:
        return qobject_cast<const QPushButton*>(widget) != nullptr;
    case ControlKind::Label:
        return qobject_cast<const QLabel*>(widget) != nullptr;
    case ControlKind::Image:
        return qobject_cast<const ImageBox*>(widget) != nullptr;
    case ControlKind::Shape:
        return qobject_cast<const ShapeBox*>(widget) != nullptr;
    default:
        return false;
    }
}

// Each parameter is one row of windowLayout(), and each test builds its own WindowDriver, so every
// check sees the window as it first opens.
class WindowLayout : public ::testing::TestWithParam<ControlLayout> {
protected:
    WindowDriver window;
};

TEST_P(WindowLayout, BuiltWidgetFollowsTheDescription)
{
    const ControlLayout& layout = GetParam();
    const ControlRow& row = controlRow(layout.control);
    const QWidget* widget = window.widget(layout.control);
    // Every later check dereferences the widget, so a missing one stops the test here.
    ASSERT_NE(widget, nullptr);

    EXPECT_TRUE(isOfKind(widget, row.kind));
    // Geometry is relative to the parent, so the container is checked first; a control under the
    // wrong parent could otherwise pass on coordinates alone.
    EXPECT_EQ(widget->parentWidget(), window.widget(row.container));
    // The expected rectangle comes from kPixelGeometry, not from the row's twips, and at() throws
    // for a control that has no entry there.
    EXPECT_EQ(widget->geometry(), kPixelGeometry.at(layout.control));
    // isVisibleTo(parent) reads the control's own Visible setting alone, so children of a hidden
    // container still compare against their row.
    EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), row.visible);
    EXPECT_EQ(widget->isEnabled(), row.enabled);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        EXPECT_EQ(label->text(), QString::fromStdU16String(std::u16string(row.caption)));
    }
    // Shapes are also held to their width in twips: the pixel width times kTwipsPerPixel must give
    // the row's value exactly.
    if (row.kind == ControlKind::Shape) {
        EXPECT_EQ(widget->width() * kTwipsPerPixel, static_cast<int>(row.widthTwips));
    }
    // Only what a player presses takes the focus: buttons and title images.
    const bool takesFocus = row.kind == ControlKind::CommandButton || row.kind == ControlKind::Image;
    // The comparison runs both ways: a label or picture that accepts focus fails just as a button
    // that refuses it does.
    EXPECT_EQ(widget->focusPolicy() != Qt::NoFocus, takesFocus);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, WindowLayout, ::testing::ValuesIn(windowLayout().begin(), windowLayout().end()),
                         kControlCaseName);

// Each test gets its own freshly opened window.
class WindowFrame : public ::testing::Test {
protected:
    WindowDriver window;
};

TEST_F(WindowFrame, FixedClientAreaWithCloseBoxOnly)
{
    const FormWidget& form = window.session().form();
    EXPECT_EQ(form.size(), QSize(640, 479));
    // Equal minimum and maximum sizes keep the player from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ミラコルテ"));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// Along one axis of the screen's available area: a window that fits is
// centred, to half a pixel; a larger one starts where the area starts, so
// its title bar stays reachable.
::testing::AssertionResult placedAlong(int start, int length, int areaStart, int areaLength)
{
    const bool fits = length <= areaLength;
    // offCentre is twice the gap between the window's centre and the area's centre. For example,
    // with an area 1000 long from 0, a window 640 long from 180 gives 360 + 640 - 1000 = 0. A
    // window 639 long gives -1 from 180 and +1 from 181, and both pass: the half pixel.
    const int offCentre = 2 * (start - areaStart) + length - areaLength;
    if (fits ? std::abs(offCentre) <= 1 : start == areaStart) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << length << " long from " << start << " on an area " << areaLength
                                         << " long from " << areaStart;
}

// Offscreen, the screen holds the window at scale 1 and is too small for it
// at 2; at 1.5 only its height fits.
TEST_F(WindowFrame, CentredWithItsFrameOrKeptOnTheScreen)
{
    const FormWidget& form = window.session().form();
    // frameGeometry includes the title bar and borders, so placement is judged on the whole window
    // as it lands on the screen.
    const QRect frame = form.frameGeometry();
    const QRect area = form.screen()->availableGeometry();
    EXPECT_TRUE(placedAlong(frame.left(), frame.width(), area.left(), area.width()));
    EXPECT_TRUE(placedAlong(frame.top(), frame.height(), area.top(), area.height()));
}

// The desktop icon set fills in the window icon, but the icon file keeps its
// own two images.
TEST_F(WindowFrame, IconHasEveryDesktopSizeAndTheIconFilesOwnImages)
{
    const FormWidget& form = window.session().form();
    // The icon is set once the first frame is drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.windowIcon().isNull(); }));
    const QIcon icon = form.windowIcon();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size << " px";
    }
    const QIcon iconFile(QStringLiteral(":/pictures/icon.ico"));
    for (const int size : {16, 32}) {
        const QSize square(size, size);
        // At 16 and 32 pixels, drawn at device ratio 1.0, the window's icon must match the icon
        // file's images pixel for pixel, so the desktop set only fills the other sizes.
        EXPECT_EQ(icon.pixmap(square, 1.0).toImage(), iconFile.pixmap(square, 1.0).toImage()) << size << " px";
    }
}

TEST_F(WindowFrame, DialogueLineIsBoldGothicWhiteOnBlack)
{
    const QWidget* line = window.widget(lblMsg);
    EXPECT_TRUE(line->font().bold());
    EXPECT_EQ(line->font().pixelSize(), 19);
    EXPECT_EQ(QFontInfo(line->font()).family(), QStringLiteral("MiraCorte PGothic"));
    EXPECT_EQ(line->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // Without auto-fill the black Window colour would never be painted, and the white text would
    // sit on whatever lies behind the label.
    EXPECT_TRUE(line->autoFillBackground());
    EXPECT_TRUE(qobject_cast<const QLabel*>(line)->wordWrap());
}

TEST_F(WindowFrame, OwnWindowsStackInFrontOfDrawnControlsInTableOrder)
{
    const std::map<Control, std::vector<Control>> frontToBack = {
        {Form1, {pic6, pic5, pic4, pic3, pic2, comMsg, Frame1, pic1, lblMsg, Image1, Image2, Image3, Image4}},
        {Frame1,
         {picTyo, picPa, picGu, picPateki, picTyoteki, picGuteki, ty2, pa1, gu0, pLife0, Shape2, tLife1, Label3_2,
          Label3_0, Shape1}},
    };
    // Each container is checked on its own, and the failure message names it.
    for (const auto& [container, expected] : frontToBack) {
        std::vector<Control> stacked;
        // Qt keeps siblings back to front.
        const QObjectList children = window.widget(container)->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // Each child is mapped back to its Control by scanning controlSet(); children that are
            // no control are skipped.
            for (const ControlRow& row : controlSet()) {
                if (window.widget(row.control) == *child) {
                    stacked.push_back(row.control);
                }
            }
        }
        EXPECT_EQ(stacked, expected) << controlName(container);
    }
}

TEST_F(WindowFrame, FocusMovesInTabIndexOrderThenToTheTitleImages)
{
    // The frame, the labels and the pictures hold tab indices too but never
    // take the focus.
    const std::vector<Control> expected = {gu0, pa1, ty2, comMsg, Image1, Image2, Image3, Image4};
    std::vector<Control> chain;
    const QWidget* next = window.widget(gu0);
    // The focus chain is circular, so the walk starts at gu0 and stops when it comes back round.
    // That is why gu0 heads the expected list.
    do {
        for (const ControlRow& row : controlSet()) {
            // Only controls that accept focus are recorded, because widgets without it still sit
            // in the chain.
            if (window.widget(row.control) == next && next->focusPolicy() != Qt::NoFocus) {
                chain.push_back(row.control);
            }
        }
        next = next->nextInFocusChain();
    } while (next != window.widget(gu0));
    EXPECT_EQ(chain, expected);
}

TEST_F(WindowFrame, NoButtonIsDefault)
{
    // Both flags are checked, because in a dialog an auto-default button becomes the default when
    // it takes focus, and Enter would then press it.
    for (const Control button : {comMsg, gu0, pa1, ty2}) {
        const auto* push = qobject_cast<const QPushButton*>(window.widget(button));
        EXPECT_FALSE(push->isDefault() || push->autoDefault()) << controlName(button);
    }
}

} // namespace
