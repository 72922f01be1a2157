// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// A picture larger than its holder is decoded only as far as it shows; that
// part must match the whole picture's pixels exactly.
#include "qt/pictures/baked_pictures.h"
#include "qt/pictures/embedded_picture.h"
#include "qt/qt_conversions.h"
#include "ui/pixel_layout.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Held {
    std::string_view picture;
    QSize room;
};

std::vector<Held> everyPicture()
{
    std::vector<Held> pictures;
    for (const HeldPicture& held : heldPictures(windowSettings(), windowLayout())) {
        pictures.push_back({held.picture, toQRect(held.room).size()});
    }
    return pictures;
}

QSize sizeFromHeader(std::string_view name)
{
    return QImageReader(embeddedPicturePath(name)).size();
}

// At either density the part decoded is the part of that density's file
// that fits the holder, and it draws at the holder's own size.
TEST(PictureDecoding, ThePartThatShowsMatchesTheWholePicture)
{
    for (const qreal devicePixelRatio : {1.0, 2.0}) {
        int cut = 0;
        for (const Held& held : everyPicture()) {
            const std::string name(held.picture);
            SCOPED_TRACE(testing::Message() << name << " at " << devicePixelRatio);
            const EmbeddedPictureFile file = embeddedPictureFile(held.picture, devicePixelRatio);
            const QImage whole(file.path);
            const QImage shown = decodeEmbeddedPicture(held.picture, held.room, devicePixelRatio);
            ASSERT_FALSE(whole.isNull());
            EXPECT_EQ(sizeFromHeader(held.picture) * file.density, whole.size());
            EXPECT_EQ(shown.devicePixelRatio(), file.density);
            EXPECT_EQ(shown, whole.copy(QRect(QPoint(), whole.size().boundedTo(held.room * file.density))));
            cut += shown.size() != whole.size() ? 1 : 0;
        }
        EXPECT_GE(cut, 7) << "the background and the six stage pictures are larger than their holders";
    }
}

// The program carries the first frame's pictures as pixels: exactly those it
// would decode, and only for the holders the title at rest shows.
TEST(PictureDecoding, CarriedPixelsAreTheDecodedOnes)
{
    std::vector<std::string> carried;
    for (const Held& held : everyPicture()) {
        const QImage baked = bakedPicture(held.picture, held.room);
        if (!baked.isNull()) {
            carried.emplace_back(held.picture);
            const QImage decoded = decodeEmbeddedPicture(held.picture, held.room, 1.0);
            EXPECT_EQ(baked, decoded.convertToFormat(baked.format())) << held.picture;
        }
    }
    EXPECT_EQ(carried, (std::vector<std::string>{"background.jpg", "Image1.gif", "Image3.gif"}));
    EXPECT_TRUE(bakedPicture("background.jpg", {10, 10}).isNull()) << "cut for another holder";
}

TEST(PictureDecoding, NoPictureOfThatNameDecodesToNothing)
{
    EXPECT_TRUE(decodeEmbeddedPicture("none.gif", {10, 10}, 1.0).isNull());
    EXPECT_FALSE(sizeFromHeader("none.gif").isValid());
}

} // namespace
