// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// A picture larger than its holder is decoded only as far as it shows; that
// part must match the whole picture's pixels exactly.
#include "qt/embedded_picture.h"
#include "qt/twips_geometry.h"
#include "ui/window_description.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

// A picture's name paired with the room, in pixels, that its holder gives it.
struct Held {
    std::string_view picture;
    QSize room;
};

std::vector<Held> everyPicture()
{
    const WindowSettings& window = windowSettings();
    // The form's background gets the client area, converted from twips, as its room. Each layout
    // row with a picture gets its geometry's size.
    std::vector<Held> pictures = {
        {window.picture, QSize(twipsToPixels(window.clientWidthTwips), twipsToPixels(window.clientHeightTwips))}};
    for (const ControlLayout& row : windowLayout()) {
        if (!row.picture.empty()) {
            pictures.push_back({row.picture, pixelRect(row.geometry).size()});
        }
    }
    return pictures;
}

TEST(PictureDecoding, ThePartThatShowsMatchesTheWholePicture)
{
    int cut = 0;
    for (const Held& held : everyPicture()) {
        const std::string name(held.picture);
        const QImage whole(embeddedPicturePath(held.picture));
        const QImage shown = decodeEmbeddedPicture(held.picture, held.room);
        ASSERT_FALSE(whole.isNull()) << name;
        EXPECT_EQ(embeddedPictureSize(held.picture), whole.size()) << name;
        // The decoded part must equal the whole picture cropped at its top-left corner. boundedTo
        // compares a smaller picture whole. For example, a 400x500 picture in a 337x465 room is
        // compared on its top-left 337x465.
        EXPECT_EQ(shown, whole.copy(QRect(QPoint(), whole.size().boundedTo(held.room)))) << name;
        // This counts the pictures actually cut short, so the check below shows that cropping was
        // really exercised.
        cut += shown.size() != whole.size() ? 1 : 0;
    }
    EXPECT_GE(cut, 7) << "the background and the six stage pictures are larger than their holders";
}

TEST(PictureDecoding, NoPictureOfThatNameDecodesToNothing)
{
    // An unknown name gives a null image and an empty size rather than an error.
    EXPECT_TRUE(decodeEmbeddedPicture("none.gif", {10, 10}).isNull());
    EXPECT_TRUE(embeddedPictureSize("none.gif").isEmpty());
}

} // namespace
