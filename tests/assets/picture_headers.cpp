// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/assets/picture_headers.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// Low byte first: bytes 0x90 0x01 give 400. big16 takes the opposite order, so 0x01 0x90 give 400.
int little16(const Bytes& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8;
}
int big16(const Bytes& b, std::size_t at)
{
    return b[at] << 8 | b[at + 1];
}
std::uint32_t little32(const Bytes& b, std::size_t at)
{
    // Two little-endian halves, low half first.
    return static_cast<std::uint32_t>(little16(b, at)) | static_cast<std::uint32_t>(little16(b, at + 2)) << 16;
}

bool isStartOfFrame(int marker)
{
    // C4, C8 and CC are other segments that share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Skips a chain of GIF data sub-blocks; returns the offset after the terminator.
std::optional<std::size_t> skipSubBlocks(const Bytes& b, std::size_t at)
{
    // Each sub-block starts with its own length, so a block of length n takes n + 1 bytes.
    // Example: 03 a b c 00 steps 4 bytes to the zero terminator, and the offset after it is
    // returned. Running off the end gives none.
    while (at < b.size() && b[at] != 0) {
        at += b[at] + 1;
    }
    if (at >= b.size()) {
        return std::nullopt;
    }
    return at + 1;
}

} // namespace

Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<JpegHeaders> readJpeg(const Bytes& b)
{
    // Needs the start-of-image marker FF D8 in the first two bytes.
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return std::nullopt;
    }
    JpegHeaders headers;
    const std::string jfif = "JFIF";
    // APP0 (FF E0) must follow at once, with its two length bytes, then "JFIF" at bytes 6 to 9 and
    // a NUL at byte 10.
    headers.jfif = b.size() > 11 && b[2] == 0xFF && b[3] == 0xE0 && std::equal(jfif.begin(), jfif.end(), b.begin() + 6)
        && b[10] == 0;
    std::size_t at = 2;
    // Walks the marker segments. Each segment's two-byte length counts itself but not the two
    // marker bytes, hence the step of 2 + length. Reaching the data (DA) returns what was
    // gathered; running out or meeting a byte other than FF gives none.
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const int marker = b[at + 1];
        if (marker == 0xDA) { // image data follows; no more headers
            return headers;
        }
        const int length = big16(b, at + 2);
        // Frame header layout: precision at +4, height at +5, width at +7, component count at +9.
        // A later frame overwrites the fields of an earlier one.
        if (isStartOfFrame(marker) && at + 10 <= b.size()) {
            ++headers.frames;
            headers.baseline = marker == 0xC0;
            headers.height = big16(b, at + 5);
            headers.width = big16(b, at + 7);
            headers.components = b[at + 9];
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<GifHeaders> readGif(const Bytes& b)
{
    if (b.size() < 13) {
        return std::nullopt;
    }
    GifHeaders headers;
    headers.version.assign(b.begin(), b.begin() + 6);
    headers.width = little16(b, 6);
    headers.height = little16(b, 8);
    const bool has_global = b[10] & 0x80;
    // Low three bits n of the packed byte give 2 << n entries, so n = 7 gives 256. The table takes
    // 3 bytes per entry, so the blocks start at 13 + 3 × entries.
    headers.globalColours = has_global ? 2 << (b[10] & 7) : 0;
    std::size_t at = 13 + 3 * headers.globalColours;
    while (at < b.size()) {
        const int block = b[at];
        // The trailer byte 3B ends the file successfully. Any other block byte not handled below
        // leaves next empty and gives none.
        if (block == 0x3B) {
            return headers;
        }
        std::optional<std::size_t> next;
        if (block == 0x21 && at + 2 < b.size()) {
            // In a graphic control extension, byte +2 is the block size and bit 0 of byte +3 marks
            // transparency. Any one such block makes the whole file transparent.
            if (b[at + 1] == 0xF9 && at + 4 < b.size()) {
                headers.transparent = headers.transparent || (b[at + 3] & 1);
            }
            next = skipSubBlocks(b, at + 2);
        } else if (block == 0x2C && at + 10 < b.size()) {
            ++headers.images;
            const int packed = b[at + 9];
            // The image descriptor is 10 bytes, and its packed byte at +9 sizes an optional local
            // table the same way as the global one. After the table comes the code-size byte, then
            // the data sub-blocks.
            const std::size_t local = packed & 0x80 ? 3 * (2u << (packed & 7)) : 0;
            next = skipSubBlocks(b, at + 10 + local + 1); // one byte of LZW code size
        }
        if (!next) {
            return std::nullopt;
        }
        at = *next;
    }
    return std::nullopt;
}

std::optional<std::vector<IconImage>> readIco(const Bytes& b)
{
    // The six-byte header must read reserved 0 and type 1, followed by the image count.
    if (b.size() < 6 || little16(b, 0) != 0 || little16(b, 2) != 1) {
        return std::nullopt;
    }
    const int count = little16(b, 4);
    std::vector<IconImage> images;
    for (int i = 0; i < count; ++i) {
        // Directory entries are 16 bytes each: width, height, colour count, reserved, planes, bit
        // count at +6, data size at +8, data offset at +12.
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        if (entry + 16 > b.size()) {
            return std::nullopt;
        }
        IconImage image;
        // A stored 0 means 256 pixels.
        image.width = b[entry] == 0 ? 256 : b[entry];
        image.height = b[entry + 1] == 0 ? 256 : b[entry + 1];
        image.colours = b[entry + 2];
        image.bits = little16(b, entry + 6);
        image.bytes = little32(b, entry + 8);
        const std::uint32_t offset = little32(b, entry + 12);
        // The image's data must lie inside the file, and at least the first 16 bytes of its header
        // must be there too.
        if (offset + 16 > b.size() || offset + image.bytes > b.size()) {
            return std::nullopt;
        }
        // The bit count sits at byte 14 of the image's BITMAPINFOHEADER.
        image.bitmapBits = little16(b, offset + 14);
        images.push_back(image);
    }
    return images;
}
