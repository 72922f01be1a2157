# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Reads the written pictures back and reports every one that is not the
format, size, colour table or transparency its row asks for."""
import struct

from PIL import Image

from icon import ICON_SIZES

ICON_BYTES = (744, 296)  # 4-bit colour rows and a 1-bit mask, each padded to words
from pictures import PICTURES


def jpeg_problems(path, data, row):
    with Image.open(path) as image:
        problems = [] if image.format == "JPEG" and image.mode == "RGB" else ["not a colour JPEG"]
        if image.info.get("progressive") or image.info.get("progression"):
            problems.append("progressive")
    if data[6:11] != b"JFIF\0":
        problems.append("no JFIF header")
    if b"\xff\xc0" not in data:
        problems.append("no baseline frame")
    return problems


def gif_problems(path, data, row):
    problems = [] if data[:6] == b"GIF89a" else ["not GIF89a"]
    flags = data[10]
    if not flags & 0x80 or 2 << (flags & 7) != row.colours:
        problems.append("colour table is not %d entries" % row.colours)
    with Image.open(path) as image:
        if getattr(image, "n_frames", 1) != 1:
            problems.append("more than one image")
        if ("transparency" in image.info) != row.transparent:
            problems.append("transparency is not %s" % row.transparent)
    return problems


def ico_problems(path, data, row):
    count = struct.unpack_from("<H", data, 4)[0]
    found = [struct.unpack_from("<BBBBHHII", data, 6 + 16 * i) for i in range(count)]
    shapes = [(w, h, colours, bits, length) for w, h, colours, _, _, bits, length, _ in found]
    expected = [(size, size, 16, 4, length) for size, length in zip(ICON_SIZES, ICON_BYTES)]
    return [] if shapes == expected else ["icon images are %s" % shapes]


CHECKS = {".jpg": jpeg_problems, ".gif": gif_problems, ".ico": ico_problems}


def file_problems(assets, row, density):
    path = assets / row.file_at(density)
    data = path.read_bytes()
    problems = CHECKS[path.suffix](path, data, row)
    with Image.open(path) as image:
        if image.size != row.size_at(density):
            problems.append("size %s" % (image.size,))
    if len(data) > row.byte_limit_at(density):
        problems.append("%d bytes, over the limit" % len(data))
    return problems


def verify(assets):
    ok = True
    for row in PICTURES:
        for density in row.densities:
            problems = file_problems(assets, row, density)
            for problem in problems:
                print("%s: %s" % (row.file_at(density), problem))
            ok = ok and not problems
    return ok
