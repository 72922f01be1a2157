// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/widgets/frame_box.h"
#include "qt/widgets/shape_box.h"
#include "tests/support/named_case.h"
#include "tests/support/window_driver.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using enum Control;

const QColor kPanelGreen(0, 128, 0);
const QColor kStageGrey(224, 224, 224);
const QColor kLifeBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// What the player sees of a control as the window opens. Left out: what the
// control takes from its kind or its container.
struct Look : ControlCase {
    // Its text; empty where it shows none.
    std::optional<QString> caption;
    // The colour of its face: its back colour, or a shape's fill over it.
    std::optional<QColor> face;
    std::optional<QColor> text;
};

const std::vector<Look> kLooks = {
    {comMsg, QStringLiteral("メッセージ送りボタン"), {}, {}},
    {Frame1, QStringLiteral("ゲームインターフェイス部分"), kPanelGreen, {}},
    {picTyo, {}, kPanelGreen, {}},
    {picPa, {}, kPanelGreen, {}},
    {picGu, {}, kPanelGreen, {}},
    {picPateki, {}, kPanelGreen, {}},
    {picTyoteki, {}, kPanelGreen, {}},
    {picGuteki, {}, kPanelGreen, {}},
    {ty2, QString(), {}, {}},
    {pa1, QString(), {}, {}},
    {gu0, QString(), {}, {}},
    {pLife0, {}, kLifeBlue, {}},
    {tLife1, {}, kLifeBlue, {}},
    {Label3_2, QStringLiteral("あい"), kPanelGreen, {}},
    {Label3_0, QStringLiteral("プレイヤーライフ"), kPanelGreen, {}},
    {Shape1, {}, kBlack, {}},
    {pic1, {}, kStageGrey, {}},
    {lblMsg, QStringLiteral("ミラコルテへようこそ。▼"), kBlack, kWhite},
};

std::string rgb(const QColor& colour)
{
    if (!colour.isValid()) {
        return "none";
    }
    std::string text = "RGB(" + std::to_string(colour.red()) + ", " + std::to_string(colour.green()) + ", "
        + std::to_string(colour.blue()) + ")";
    // A see-through pixel is no colour shown, whatever its channels hold.
    if (colour.alpha() != 255) {
        text += " at alpha " + std::to_string(colour.alpha());
    }
    return text;
}

// The widget's own painting, without its children.
QImage ownPaint(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// A frame keeps its caption to itself and paints it into its border, so the
// built frame is held against a frame drawn alike with the expected caption.
::testing::AssertionResult paintsCaption(FrameBox& frame, const QString& expected)
{
    FrameBox drawnAlike(nullptr, expected);
    drawnAlike.setFont(frame.font());
    drawnAlike.setPalette(frame.palette());
    drawnAlike.resize(frame.size());
    if (ownPaint(frame) == ownPaint(drawnAlike)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the frame paints another caption than \"" << expected.toStdString() << '"';
}

::testing::AssertionResult showsCaption(QWidget& widget, const QString& expected)
{
    if (auto* frame = qobject_cast<FrameBox*>(&widget)) {
        return paintsCaption(*frame, expected);
    }
    QString shown;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        shown = label->text();
    } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        shown = button->text();
    } else {
        return ::testing::AssertionFailure() << "a control without a caption";
    }
    if (shown == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "shows \"" << shown.toStdString() << '"';
}

// Invalid where the widget leaves its face to whatever lies behind it.
QColor faceSeen(QWidget& widget)
{
    if (qobject_cast<const ShapeBox*>(&widget) != nullptr) {
        // A shape keeps its colours to itself; its middle shows them.
        const QImage image = widget.grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
    return widget.autoFillBackground() ? widget.palette().color(widget.backgroundRole()) : QColor();
}

class CaptionsAndColours : public ::testing::TestWithParam<Look> {
protected:
    WindowDriver window;
};

TEST_P(CaptionsAndColours, AsTheWindowOpens)
{
    const Look& look = GetParam();
    QWidget& widget = *window.widget(look.control);
    if (look.caption) {
        EXPECT_TRUE(showsCaption(widget, *look.caption));
    }
    if (look.face) {
        EXPECT_EQ(rgb(faceSeen(widget)), rgb(*look.face));
    }
    if (look.text) {
        EXPECT_EQ(rgb(widget.palette().color(widget.foregroundRole())), rgb(*look.text));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryControl, CaptionsAndColours, ::testing::ValuesIn(kLooks), kControlCaseName);

} // namespace
