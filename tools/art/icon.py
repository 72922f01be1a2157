# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""The program icon: a bold V sign on a red disc, simple enough to read at
16 pixels, as a 16-colour ICO with a 32 and a 16 pixel image (written by
hand: Pillow writes only 32-bit icons), and as the desktop's icon set: PNGs
of the theme's sizes and one SVG of the same drawing."""
import struct

from PIL import Image

from canvas import Canvas, Transform, ellipse_points

ICON_SIZES = (32, 16)
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)  # the hicolor theme's usual sizes
DETAIL_FROM = 48  # smaller, the shine and the thumb would blur into the outline
ICON_COLOURS = 16
SEEN_ALPHA = 128  # the AND mask is all or nothing
GRID = 32  # units of the drawing across the icon
SVG_SIZE = 256  # the size a desktop shows the scalable icon at when asked for none


DISC = (236, 76, 96, 255)
INK = (70, 30, 40, 255)
WHITE = (255, 255, 255, 255)
SHINE = (246, 140, 152, 255)


def draw_icon(c, detailed):
    """The drawing on a 32-unit grid, on a Canvas or an SvgCanvas."""
    c.ellipse(16, 16, 15, 15, DISC, INK, 1.6)
    if detailed:
        c.line(ellipse_points(16, 16, 11.5, 11.5, 200, 250, 12), SHINE, 1.6)
    for tip in ((10, 5), (22, 5)):
        c.line([(16, 19), tip], INK, 8)
    for tip in ((10, 5), (22, 5)):
        c.line([(16, 19), tip], WHITE, 5)
    c.ellipse(16, 22, 7, 6, WHITE, INK, 1.6)
    if detailed:
        c.line(ellipse_points(16, 19, 5.5, 4.5, 30, 150, 16), INK, 1.0)


def icon_canvas(size, detailed):
    """Drawn on a 32-unit grid and scaled to the icon size."""
    c = Canvas(size, size)
    c.transform = Transform(scale=size / GRID)
    draw_icon(c, detailed)
    return c


class SvgCanvas:
    """Takes the drawing's shapes as SVG elements in the grid's own units:
    ellipses outlined on their edge, lines with round ends and joints."""

    def __init__(self):
        self.elements = []

    def ellipse(self, cx, cy, rx, ry, fill, outline, width):
        self.elements.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                             % (number(cx), number(cy), number(rx), number(ry), colour(fill), colour(outline),
                                number(width)))

    def line(self, points, stroke, width):
        self.elements.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
                             'stroke-linecap="round" stroke-linejoin="round"/>'
                             % (" ".join("%s,%s" % (number(x), number(y)) for x, y in points), colour(stroke),
                                number(width)))


def number(value):
    """Three decimals are a hundredth of a pixel at 256 pixels."""
    return ("%.3f" % value).rstrip("0").rstrip(".")


def colour(rgba):
    return "#%02x%02x%02x" % rgba[:3]


def icon_svg():
    """The detailed drawing as a scalable icon for the desktop's theme."""
    c = SvgCanvas()
    draw_icon(c, detailed=True)
    return ("<!-- SPDX-FileCopyrightText: 2026 The MiraCorte developers -->\n"
            "<!-- SPDX-License-Identifier: MIT -->\n"
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (SVG_SIZE, SVG_SIZE, GRID, GRID)
            + "".join("  %s\n" % element for element in c.elements) + "</svg>\n")


def icon_picture(size):
    """The ICO's own drawing, plain enough for 16 pixels."""
    return icon_canvas(size, detailed=False).result()


def theme_icon_picture(size):
    """One size of the desktop icon set: the ICO's own drawing up to 32
    pixels, with a shine on the disc and the thumb across the fist above."""
    return icon_canvas(size, detailed=size >= DETAIL_FROM).result()


WEB_SIZES = (192, 512)  # the sizes a browser asks of a page it installs
DESK = (58, 110, 165, 255)  # the page's colour round the window
SAFE_ZONE = 0.8  # of a maskable icon's width: what every mask shape keeps


def web_icon_picture(size, maskable):
    """The page's icon as a browser installs it: the desktop's drawing, or,
    for a system that cuts icons to its own shape, the same drawing on the
    page's colour, small enough that no cut reaches it."""
    if not maskable:
        return theme_icon_picture(size)
    c = Canvas(size, size, fill=DESK)
    scale = size * SAFE_ZONE / GRID
    margin = (size - GRID * scale) / 2
    c.transform = Transform(scale=scale, offset=(margin, margin))
    draw_icon(c, detailed=True)
    return c.result()


def row_bytes(bits_per_row):
    """Bitmap rows are padded to whole 32-bit words."""
    return (bits_per_row + 31) // 32 * 4


def icon_image(picture):
    """BITMAPINFOHEADER, palette, colour rows and mask rows, bottom row first."""
    size = picture.width
    seen = [value >= SEEN_ALPHA for value in picture.getchannel("A").getdata()]
    ground = Image.new("RGBA", picture.size, DISC)
    ground.alpha_composite(picture)
    quantised = ground.convert("RGB").quantize(ICON_COLOURS - 1, Image.Quantize.MEDIANCUT,
                                                dither=Image.Dither.NONE)
    rgb = quantised.getpalette()[:3 * (ICON_COLOURS - 1)]
    rgb += [0] * (3 * (ICON_COLOURS - 1) - len(rgb))
    palette = b"\0\0\0\0" + b"".join(bytes((rgb[i + 2], rgb[i + 1], rgb[i], 0)) for i in range(0, len(rgb), 3))
    indices = [index + 1 if visible else 0 for index, visible in zip(quantised.getdata(), seen)]
    colour_rows, mask_rows = b"", b""
    for y in reversed(range(size)):
        row = indices[y * size:(y + 1) * size]
        packed = bytes(row[x] << 4 | row[x + 1] for x in range(0, size, 2))
        colour_rows += packed.ljust(row_bytes(4 * size), b"\0")
        mask = 0
        for x in range(size):
            mask = mask << 1 | (0 if seen[y * size + x] else 1)
        mask_rows += mask.to_bytes(size // 8, "big").ljust(row_bytes(size), b"\0")
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0,
                         len(colour_rows) + len(mask_rows), 0, 0, ICON_COLOURS, 0)
    return header + palette + colour_rows + mask_rows


def ico_bytes(pictures):
    images = [icon_image(picture) for picture in pictures]
    offset = 6 + 16 * len(images)
    directory = b""
    for picture, image in zip(pictures, images):
        directory += struct.pack("<BBBBHHII", picture.width, picture.height, ICON_COLOURS, 0, 1, 4,
                                 len(image), offset)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(images)
