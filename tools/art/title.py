# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""The title screen: a sunny meadow under the game's name, and the start and
exit buttons in their normal and lit looks."""
import math
from dataclasses import dataclass

from canvas import Canvas, ellipse_points
from hand_pictures import draw_button_picture

FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
INK = (70, 40, 80, 255)
WHITE = (255, 255, 255, 255)
VISIBLE = (640, 479)  # the part of the background the window shows


def sky(c, width, height):
    top, bottom = (110, 186, 250), (214, 240, 255)
    for y in range(0, 330, 2):
        t = y / 330
        c.rectangle(0, y, width, y + 2, tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    c.rectangle(0, 330, width, height, bottom + (255,))


def cloud(c, x, y, size):
    for dx, dy, r in ((-1.0, 0.2, 0.55), (-0.4, -0.25, 0.7), (0.35, -0.1, 0.65), (0.95, 0.25, 0.5), (0.0, 0.3, 0.6)):
        c.ellipse(x + dx * size, y + dy * size, r * size, r * size * 0.8, WHITE)


def hills(c, width, height):
    back = ellipse_points(160, 470, 420, 150, 180, 360) + ellipse_points(620, 450, 300, 130, 180, 360)
    c.shape(back + [(width, height), (0, height)], (160, 220, 130, 255))
    front = ellipse_points(460, 560, 520, 170, 180, 360) + [(width, height), (0, height)]
    c.shape(front, (110, 190, 96, 255))
    for x, y, colour in ((60, 420, (255, 240, 120, 255)), (100, 452, (255, 160, 190, 255)),
                         (560, 430, (255, 240, 120, 255)), (600, 462, (255, 160, 190, 255)),
                         (40, 470, (255, 255, 255, 255)), (520, 470, (255, 255, 255, 255))):
        flower(c, x, y, colour)


def flower(c, x, y, colour):
    for i in range(5):
        angle = math.radians(i * 72)
        c.ellipse(x + 5 * math.cos(angle), y + 5 * math.sin(angle), 4, 4, colour)
    c.ellipse(x, y, 3, 3, (255, 190, 60, 255))


TITLE_COLOURS = ((255, 110, 150, 255), (255, 160, 60, 255), (120, 200, 80, 255),
                 (70, 160, 240, 255), (170, 110, 230, 255))


def title_text(c):
    for i, (letter, colour) in enumerate(zip("ミラコルテ", TITLE_COLOURS)):
        x, y = 148 + i * 86, 112 + (6 if i % 2 else -6)
        c.text((x + 4, y + 5), letter, FONT, 84, INK, INK, 9)
        c.text((x, y), letter, FONT, 84, colour, WHITE, 9)
        c.text((x, y), letter, FONT, 84, colour, INK, 0)
    c.text((320, 196), "～ じゃんけん勝負 ～", FONT, 26, (60, 80, 160, 255), WHITE, 4)


def draw_background(size, density=1):
    width, height = size
    c = Canvas(width, height, density=density)
    sky(c, width, height)
    for x, y, s in ((90, 250, 40), (560, 230, 46), (330, 300, 30), (600, 40, 26), (40, 40, 22)):
        cloud(c, x, y, s)
    hills(c, width, height)
    title_text(c)
    picture = c.result()
    for name, box, at in (("gu", (75, 75), (22, 96)), ("ty", (68, 68), (560, 300)),
                          ("pa", (68, 68), (46, 330))):
        picture.alpha_composite(draw_button_picture(name, box, density), (at[0] * density, at[1] * density))
    return picture.convert("RGB")


@dataclass(frozen=True)
class TitleButton:
    caption: str
    body: tuple  # left, top, right, bottom of the button face in the picture
    colour: tuple
    edge: tuple
    lit: bool
    screen: tuple  # where the picture sits on the window


SEEN_ALPHA = 24  # fainter glow is dropped rather than kept as a hard fringe
LIT_LIGHT = (255, 236, 120, 255)
LIT_GLOW = (255, 250, 190, 255)

# The lit looks sit 8 px higher and a little to the right on the window, so
# their faces are drawn 8 px lower and 2 or 4 px further left to stay put.
TITLE_BUTTONS = {
    "Image1": TitleButton("ゲームスタート", (8, 8, 347, 78), (255, 112, 150, 255), (200, 60, 100, 255), False, (142, 256)),
    "Image2": TitleButton("ゲームスタート", (6, 16, 345, 86), (255, 176, 60, 255), (226, 110, 40, 255), True, (144, 248)),
    "Image3": TitleButton("おわる", (10, 8, 172, 78), (90, 150, 235, 255), (50, 90, 180, 255), False, (224, 384)),
    "Image4": TitleButton("おわる", (6, 16, 168, 86), (80, 214, 255, 255), (30, 140, 210, 255), True, (228, 376)),
}


def pill(c, left, top, right, bottom, fill, outline=None, width=0.0):
    r = (bottom - top) / 2
    points = (ellipse_points(left + r, top + r, r, r, 90, 270, 24)
              + ellipse_points(right - r, top + r, r, r, 270, 450, 24))
    c.shape(points, fill, outline, width)


def draw_title_button(name, size, background, density=1):
    """A button face with its caption; the lit look adds a glow and sparkles.
    Returned over the matching piece of the background (drawn at the same
    density), so edges blend."""
    row = TITLE_BUTTONS[name]
    left, top, right, bottom = row.body
    c = Canvas(*size, density=density)
    if row.lit:
        glow = c.layer()
        pill(glow, left - 6, top - 9, right + 6, bottom + 5, LIT_GLOW)
        c.paste(glow, opacity=0.6)
        pill(glow, left - 3, top - 4, right + 3, bottom + 2, LIT_LIGHT)
        c.paste(glow)
    pill(c, left, top + 4, right, bottom, row.edge, INK, 2.4)
    pill(c, left, top, right, bottom - 6, row.colour, INK, 2.4)
    shine = LIT_LIGHT if row.lit else (255, 255, 255, 255)
    highlight = c.layer()
    pill(highlight, left + 14, top + 5, right - 14, top + 20, shine)
    c.paste(highlight, opacity=0.55)
    caption_size = 34 if len(row.caption) > 3 else 38
    c.text(((left + right) / 2, (top + bottom) / 2 - 2), row.caption, FONT, caption_size,
           WHITE, (255, 220, 60, 255) if row.lit else INK, 3.5)
    if row.lit:
        c.text(((left + right) / 2, (top + bottom) / 2 - 2), row.caption, FONT, caption_size, WHITE, INK, 1.6)
        for x, y, r in ((left + 18, top - 3, 10), (right - 24, top, 8), (right - 2, bottom - 16, 9)):
            sparkle(c, x, y, r)
    x, y = (value * density for value in row.screen)
    width, height = c.pixel_size()
    picture = background.crop((x, y, x + width, y + height)).convert("RGBA")
    button = c.result()
    picture.alpha_composite(button)
    picture.putalpha(button.getchannel("A").point(lambda value: 255 if value >= SEEN_ALPHA else 0))
    return picture


def sparkle(c, x, y, r):
    points = []
    for i in range(8):
        radius = r if i % 2 == 0 else r * 0.3
        angle = math.radians(i * 45)
        points.append((x + radius * math.cos(angle), y + radius * math.sin(angle)))
    c.shape(points, (255, 255, 230, 255), (255, 190, 40, 255), 1.2)
