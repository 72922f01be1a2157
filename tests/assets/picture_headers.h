// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What a picture file's headers say, read from its bytes alone so that the
// test does not depend on the decoders it is meant to feed.
using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& path);

struct JpegHeaders {
    bool jfif = false; // APP0 "JFIF" right after the start of image
    bool baseline = false; // the frame is SOF0
    int frames = 0; // SOF markers of any kind
    int width = 0;
    int height = 0;
    int components = 0;
};
std::optional<JpegHeaders> readJpeg(const Bytes& bytes);

struct GifHeaders {
    std::string version;
    int width = 0;
    int height = 0;
    int globalColours = 0; // 0 when there is no global colour table
    bool transparent = false;
    int images = 0;
};
std::optional<GifHeaders> readGif(const Bytes& bytes);

struct IconImage {
    int width = 0;
    int height = 0;
    int colours = 0;
    int bits = 0; // from the directory entry
    int bitmapBits = 0; // from the image's own BITMAPINFOHEADER
    std::uint32_t bytes = 0;
};
std::optional<std::vector<IconImage>> readIco(const Bytes& bytes);
