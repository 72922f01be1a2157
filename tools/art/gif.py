# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""A GIF89a writer. Pillow shrinks the colour table to the colours in use
and writes GIF87a without extensions; the game's files need a fixed table
size and a graphic control extension, so the bytes are put together here."""
import struct

from PIL import Image

TRANSPARENT_ALPHA = 128  # pixels less opaque than this become the see-through colour


def lzw(indices, min_code_size):
    """Variable-width LZW as GIF decoders expect it, packed LSB first."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, buffer, bits = bytearray(), 0, 0
    code_size, next_code, table = min_code_size + 1, end + 1, {}

    def emit(code):
        nonlocal buffer, bits
        buffer |= code << bits
        bits += code_size
        while bits >= 8:
            out.append(buffer & 0xFF)
            buffer >>= 8
            bits -= 8

    emit(clear)
    prefix = indices[0]
    for index in indices[1:]:
        key = prefix << 8 | index
        if key in table:
            prefix = table[key]
            continue
        emit(prefix)
        table[key] = next_code
        next_code += 1
        if next_code > 1 << code_size and code_size < 12:
            code_size += 1
        if next_code == 4096:
            emit(clear)
            code_size, next_code, table = min_code_size + 1, end + 1, {}
        prefix = index
    emit(prefix)
    emit(end)
    if bits:
        out.append(buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    chunks = [data[i:i + 255] for i in range(0, len(data), 255)]
    return b"".join(bytes([len(chunk)]) + chunk for chunk in chunks) + b"\0"


def indexed(picture, colours, transparent, matte, shades):
    """Quantises to `shades` colours within the table, keeping the last entry
    for transparency; half-covered edge pixels are blended with the colour
    they will sit on."""
    rgba = picture.convert("RGBA")
    ground = Image.new("RGBA", rgba.size, matte)
    ground.alpha_composite(rgba)
    opaque_colours = colours - 1 if transparent else colours
    quantised = ground.convert("RGB").quantize(min(shades, opaque_colours), Image.Quantize.MEDIANCUT,
                                              dither=Image.Dither.NONE)
    palette = quantised.getpalette()[:3 * min(shades, opaque_colours)]
    palette += [0] * (3 * colours - len(palette))
    indices = bytearray(quantised.tobytes())
    if transparent:
        alpha = rgba.getchannel("A").tobytes()
        for i, value in enumerate(alpha):
            if value < TRANSPARENT_ALPHA:
                indices[i] = colours - 1
    return bytes(palette), bytes(indices)


def gif_bytes(picture, colours, transparent, matte, shades):
    """One image, a global table of `colours` entries (a power of two) and a
    graphic control extension whose flag says whether the last entry is
    transparent. Fewer shades than entries keep small pictures small."""
    width, height = picture.size
    depth = colours.bit_length() - 1
    palette, indices = indexed(picture, colours, transparent, matte, shades)
    screen = struct.pack("<HHBBB", width, height, 0x80 | (depth - 1) << 4 | (depth - 1), 0, 0)
    control = struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 1 if transparent else 0, 0,
                          colours - 1 if transparent else 0, 0)
    image = struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
    code_size = max(2, depth)
    return (b"GIF89a" + screen + palette + control + image + bytes([code_size])
            + sub_blocks(lzw(indices, code_size)) + b";")
