// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Every text the game can show, in the font its control draws it with: the
// window gothic, whole and unclipped. CTest runs these under several font
// set-ups (only IPAPGothic, only Noto Sans CJK, no Japanese font at all),
// which must all give the same answer.
#include "fonts/game_texts.h"
#include "tests/support/window_driver.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

void PrintTo(const ShownText& shown, std::ostream* out)
{
    *out << (shown.control ? controlName(*shown.control) : "box") << ' '
         << QString::fromStdU16String(shown.text).toStdString();
}

namespace {

constexpr std::string_view kWindowGothicFamily = "MiraCorte PGothic";

// Where a control draws its text, and how it lays it out there.
struct TextArea {
    QRect rect;
    int flags;
};

TextArea textArea(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        return {label->contentsRect(), static_cast<int>(label->alignment()) | wrap};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button), Qt::AlignCenter};
    }
    // The frame writes its caption on one line across its top.
    return {widget->rect(), Qt::AlignLeft | Qt::AlignTop};
}

::testing::AssertionResult hasEveryGlyph(const QFont& font, const QString& text)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (const uint code : text.toUcs4()) {
        if (code >= u' ' && !raw.supportsCharacter(code)) {
            return ::testing::AssertionFailure()
                << QFontInfo(font).family().toStdString() << " lacks U+" << QString::number(code, 16).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult fits(const QFont& font, const QString& text, const TextArea& area)
{
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(), area.rect.size()), area.flags, text);
    if (needed.width() <= area.rect.width() && needed.height() <= area.rect.height()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "needs " << needed.width() << "x" << needed.height() << " px, has "
                                         << area.rect.width() << "x" << area.rect.height();
}

class TextFit : public ::testing::TestWithParam<ShownText> {
protected:
    // The window is only looked at, so one serves every text.
    static void SetUpTestSuite() { window = std::make_unique<WindowDriver>(); }
    static void TearDownTestSuite() { window.reset(); }

    static std::unique_ptr<WindowDriver> window;
};

std::unique_ptr<WindowDriver> TextFit::window;

TEST_P(TextFit, ShowsWholeInTheCarriedGothic)
{
    const ShownText& shown = GetParam();
    const QString text = QString::fromStdU16String(shown.text);
    // Message boxes are children of the window and size themselves to their text.
    const QWidget* widget = shown.control ? window->widget(*shown.control) : &window->session().form();
    const QFont font = widget->font();

    EXPECT_EQ(QFontInfo(font).family().toStdString(), kWindowGothicFamily);
    EXPECT_TRUE(hasEveryGlyph(font, text));
    if (shown.control) {
        EXPECT_TRUE(fits(font, text, textArea(widget)));
    }
}

std::string testName(const ::testing::TestParamInfo<ShownText>& info)
{
    std::string name{info.param.control ? controlName(*info.param.control) : "box"};
    std::erase_if(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; });
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryText, TextFit, ::testing::ValuesIn(gameTexts()), testName);

} // namespace
