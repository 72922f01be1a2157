// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/assets/picture_headers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <string_view>

namespace {

// Picks which header reader and which checks a row gets.
enum class Format { Jpeg, Gif, Ico };

struct PictureRow {
    std::string_view file;
    Format format;
    int width;
    int height;
    // Must match exactly, so a palette of another size fails. For the icon, the same value is
    // compared with each image's directory entry.
    int colours; // GIF global colour table entries
    bool transparent;
    int listedBytes; // the size the window was laid out with
};

// One row per picture the window holds.
constexpr std::array kPictures{
    PictureRow{"background.jpg", Format::Jpeg, 656, 800, 0, false, 115891},
    PictureRow{"icon.ico", Format::Ico, 32, 32, 16, false, 1078},
    PictureRow{"pic1.jpg", Format::Jpeg, 413, 504, 0, false, 67000},
    PictureRow{"pic2.jpg", Format::Jpeg, 413, 504, 0, false, 70250},
    PictureRow{"pic3.jpg", Format::Jpeg, 413, 504, 0, false, 66829},
    PictureRow{"pic4.jpg", Format::Jpeg, 413, 504, 0, false, 44807},
    PictureRow{"pic5.jpg", Format::Jpeg, 413, 504, 0, false, 60621},
    PictureRow{"pic6.gif", Format::Gif, 389, 507, 256, false, 101717},
    PictureRow{"picGu.gif", Format::Gif, 85, 94, 256, true, 5707},
    PictureRow{"picTyo.gif", Format::Gif, 81, 111, 256, true, 5777},
    PictureRow{"picPa.gif", Format::Gif, 110, 112, 256, true, 6776},
    PictureRow{"picGuteki.gif", Format::Gif, 85, 94, 256, true, 5673},
    PictureRow{"picTyoteki.gif", Format::Gif, 81, 111, 256, true, 5755},
    PictureRow{"picPateki.gif", Format::Gif, 110, 112, 256, true, 6803},
    PictureRow{"gu.gif", Format::Gif, 75, 75, 256, true, 2238},
    PictureRow{"ty.gif", Format::Gif, 68, 68, 256, true, 2311},
    PictureRow{"pa.gif", Format::Gif, 68, 68, 256, true, 2643},
    PictureRow{"Image1.gif", Format::Gif, 355, 84, 64, true, 5238},
    PictureRow{"Image2.gif", Format::Gif, 355, 92, 32, true, 6958},
    PictureRow{"Image3.gif", Format::Gif, 182, 88, 64, true, 4145},
    PictureRow{"Image4.gif", Format::Gif, 182, 96, 32, true, 5488},
};

// Our own drawings cannot match the original byte counts; half as large
// again keeps them in the same weight class.
constexpr double kByteAllowance = 1.5;

// One entry per image the icon file must hold, in directory order.
struct IconRow {
    int size;
    std::uint32_t bytes; // header, 16-entry palette, 4-bit rows, 1-bit mask
};
// The byte counts follow from the layout: 40 header + 64 palette + 32×32/2 = 512 pixel + 32 rows ×
// 4 = 128 mask gives 744 bytes. The 16-pixel image gives 40 + 64 + 128 + 16 × 4 = 296, since mask
// rows are padded to four bytes.
constexpr std::array kIconImages{IconRow{32, 744}, IconRow{16, 296}};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const PictureRow& row, std::ostream* out)
{
    *out << row.file;
}

Bytes bytesOf(const PictureRow& row)
{
    // MC_ASSET_DIR comes from the build. An unopened file reads as no bytes, which the tests
    // report as missing or empty.
    return readFile(std::filesystem::path(MC_ASSET_DIR) / row.file);
}

class PictureFile : public testing::TestWithParam<PictureRow> {};

TEST_P(PictureFile, IsNoLargerThanAllowed)
{
    const PictureRow& row = GetParam();
    const Bytes bytes = bytesOf(row);
    ASSERT_FALSE(bytes.empty()) << row.file << " is missing or empty";
    // Example: background.jpg may grow to 115891 × 1.5 = 173836.5 bytes.
    EXPECT_LE(static_cast<double>(bytes.size()), row.listedBytes * kByteAllowance);
}

TEST_P(PictureFile, HasTheFormatAndSizeOfItsRow)
{
    const PictureRow& row = GetParam();
    const Bytes bytes = bytesOf(row);
    switch (row.format) {
    // A JPEG must start with JFIF and hold exactly one baseline frame with three components;
    // progressive or greyscale files fail.
    case Format::Jpeg: {
        const auto jpeg = readJpeg(bytes);
        ASSERT_TRUE(jpeg) << "no readable JPEG headers";
        EXPECT_TRUE(jpeg->jfif);
        EXPECT_TRUE(jpeg->baseline);
        EXPECT_EQ(jpeg->frames, 1);
        EXPECT_EQ(jpeg->components, 3) << "not a colour picture";
        EXPECT_EQ(jpeg->width, row.width);
        EXPECT_EQ(jpeg->height, row.height);
        break;
    }
    case Format::Gif: {
        const auto gif = readGif(bytes);
        ASSERT_TRUE(gif) << "no readable GIF blocks";
        // Transparency must match the row both ways, so a transparent flag on a picture listed as
        // opaque fails too.
        EXPECT_EQ(gif->version, "GIF89a");
        EXPECT_EQ(gif->width, row.width);
        EXPECT_EQ(gif->height, row.height);
        EXPECT_EQ(gif->globalColours, row.colours);
        EXPECT_EQ(gif->transparent, row.transparent);
        EXPECT_EQ(gif->images, 1);
        break;
    }
    case Format::Ico: {
        const auto icon = readIco(bytes);
        ASSERT_TRUE(icon) << "no readable icon directory";
        // ASSERT rather than EXPECT, so the loop below never indexes past the images that were
        // read.
        ASSERT_EQ(icon->size(), kIconImages.size());
        for (std::size_t i = 0; i < kIconImages.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "icon image " << i);
            const IconImage& image = (*icon)[i];
            EXPECT_EQ(image.width, kIconImages[i].size);
            EXPECT_EQ(image.height, kIconImages[i].size);
            EXPECT_EQ(image.colours, row.colours);
            EXPECT_EQ(image.bits, 4);
            EXPECT_EQ(image.bitmapBits, 4);
            EXPECT_EQ(image.bytes, kIconImages[i].bytes);
        }
        break;
    }
    }
}

// Test parameter names may hold only letters, digits and underscores, so "pic1.jpg" becomes
// "pic1_jpg".
std::string rowName(const testing::TestParamInfo<PictureRow>& info)
{
    std::string name(info.param.file);
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// One instance of each test per row of kPictures.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureFile, testing::ValuesIn(kPictures), rowName);

} // namespace
