# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""The three hands, drawn upright (fingers up, sleeve running off the bottom)
in a 100 x 130 design box; a canvas transform tilts and sizes them."""
from dataclasses import dataclass

SKIN = (255, 224, 198, 255)
SKIN_SHADE = (240, 190, 160, 255)
LINE = (92, 52, 40, 255)
OUTLINE = 2.6  # line width in design units
CENTRE = (52, 70)  # the point that transforms turn about


@dataclass(frozen=True)
class Sleeve:
    cloth: tuple
    cuff: tuple


def capsule(c, a, b, width, fill=SKIN):
    """A finger: a thick round-ended stroke with an outline."""
    c.line([a, b], LINE, width + 2 * OUTLINE)
    c.line([a, b], fill, width)


def draw_sleeve(c, sleeve):
    c.shape([(30, 104), (74, 104), (80, 230), (24, 230)], sleeve.cloth, LINE, OUTLINE)
    c.shape([(29, 102), (75, 102), (76, 118), (28, 118)], sleeve.cuff, LINE, OUTLINE)


def draw_fist_body(c, top):
    c.shape([(26, top), (80, top), (82, top + 30), (70, 104), (34, 104), (24, top + 30)], SKIN, LINE, OUTLINE)
    c.shape([(66, top + 36), (78, top + 30), (70, 102), (62, 102)], SKIN_SHADE)


def draw_thumb(c, top):
    capsule(c, (30, top + 38), (58, top + 28), 15)
    c.line([(46, top + 28), (52, top + 26)], LINE, 1.4)


def draw_knuckles(c, xs, top):
    for x in xs:
        capsule(c, (x, top), (x, top + 14), 14)


def draw_rock(c):
    draw_fist_body(c, 48)
    draw_knuckles(c, (32, 46, 60, 74), 44)
    draw_thumb(c, 48)


def draw_scissors(c):
    capsule(c, (38, 60), (24, 8), 15)
    capsule(c, (54, 58), (62, 4), 15)
    draw_fist_body(c, 54)
    draw_knuckles(c, (64, 76), 52)
    draw_thumb(c, 54)


def draw_paper(c):
    for base, tip, width in (((40, 60), (28, 12), 14), ((52, 56), (52, 4), 15),
                             ((64, 58), (76, 12), 14), ((74, 68), (94, 34), 12)):
        capsule(c, base, tip, width)
    c.ellipse(53, 80, 27, 27, SKIN, LINE, OUTLINE)
    c.line([(40, 88), (50, 96), (64, 94)], SKIN_SHADE, 2.4)
    capsule(c, (34, 86), (10, 58), 15)


SHAPES = {"rock": draw_rock, "scissors": draw_scissors, "paper": draw_paper}


def draw_hand(c, shape, sleeve=None):
    """A hand with the canvas's current transform, with or without its sleeve."""
    if sleeve is not None:
        draw_sleeve(c, sleeve)
    SHAPES[shape](c)
