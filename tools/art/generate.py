#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Draws every picture of the game and writes them to ui/assets/, plus the
desktop icons. Run by hand after changing the drawings; the build only
embeds the files written here."""
import io
import sys
from pathlib import Path

from gif import gif_bytes
from icon import THEME_SIZES, WEB_SIZES, ico_bytes, icon_svg, theme_icon_picture, web_icon_picture
from pictures import PICTURES
from verify import verify

ASSETS = Path(__file__).resolve().parents[2] / "ui" / "assets"
JPEG_QUALITIES = range(92, 40, -4)  # best first, lowered until the file fits


def jpeg_bytes(picture, limit):
    """Baseline JFIF at the best quality that stays within the limit."""
    for quality in JPEG_QUALITIES:
        out = io.BytesIO()
        picture.convert("RGB").save(out, "JPEG", quality=quality, progressive=False, optimize=True)
        if out.tell() <= limit:
            return out.getvalue()
    raise ValueError("no JPEG quality fits in %d bytes" % limit)


WRITERS = {
    ".jpg": lambda row, drawn, density: jpeg_bytes(drawn, row.byte_limit_at(density)),
    ".gif": lambda row, drawn, density: gif_bytes(drawn, row.colours, row.transparent, row.matte, row.shades),
    ".ico": lambda row, drawn, density: ico_bytes(drawn),
}


def write_web_icons(icons):
    """The installed page's icons, plain and maskable."""
    for size in WEB_SIZES:
        web_icon_picture(size, maskable=False).save(icons / ("miracorte-web-%d.png" % size), optimize=True)
        web_icon_picture(size, maskable=True).save(icons / ("miracorte-maskable-%d.png" % size), optimize=True)


def main():
    for row in PICTURES:
        for density in row.densities:
            data = WRITERS[Path(row.file).suffix](row, row.draw(row.size, density), density)
            (ASSETS / row.file_at(density)).write_bytes(data)
            print("%-19s %7d bytes" % (row.file_at(density), len(data)))
    icons = ASSETS / "icons"
    icons.mkdir(exist_ok=True)
    for size in THEME_SIZES:
        theme_icon_picture(size).save(icons / ("miracorte-%d.png" % size))
    (icons / "miracorte.svg").write_text(icon_svg())
    write_web_icons(icons)
    return 0 if verify(ASSETS) else 1


if __name__ == "__main__":
    sys.exit(main())
