# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""The opponent: one girl drawn from parts, with a face and a pose chosen by
name so that every stage picture shows the same character."""
import math
from dataclasses import dataclass

from canvas import bezier, ellipse_points, mirror, path

CX = 170  # her vertical axis; the stage box shows x 0..337

LINE = (88, 48, 44, 255)
SKIN = (255, 228, 210, 255)
SKIN_SHADE = (246, 196, 180, 255)
HAIR = (204, 102, 64, 255)
HAIR_SHADE = (160, 70, 50, 255)
HAIR_LIGHT = (240, 160, 112, 255)
IRIS = (42, 150, 138, 255)
IRIS_DARK = (18, 82, 86, 255)
IRIS_LIGHT = (140, 220, 200, 255)
LASH = (52, 28, 34, 255)
BROW = (120, 52, 40, 255)
WHITE = (255, 255, 255, 255)
BLOUSE = (250, 250, 255, 255)
BLOUSE_SHADE = (214, 220, 242, 255)
NAVY = (44, 62, 128, 255)
RED = (232, 60, 84, 255)
MOUTH = (178, 56, 70, 255)
TONGUE = (250, 130, 140, 255)
BLUSH = (255, 128, 150, 255)
TEAR = (150, 210, 255, 255)

LEFT_EYE = (CX - 32, 214)
RIGHT_EYE = (CX + 32, 214)
MOUTH_AT = (CX, 256)


@dataclass(frozen=True)
class Look:
    """One stage's face and pose, each part named by its drawing below."""
    left_eye: str
    right_eye: str
    brows: str
    mouth: str
    blush: float  # 0 for none, 1 for fully red cheeks
    pose: str


def face_outline():
    right = bezier((CX + 72, 190), (CX + 71, 232), (CX + 36, 270), (CX, 280))
    return ellipse_points(CX, 190, 72, 78, 180, 360, 40) + right[1:] + mirror(right, CX)[1:-1]


def draw_back_hair(c):
    c.ellipse(CX, 180, 96, 100, HAIR, LINE, 2.2)
    left_tail = path((CX - 82, 130),
                     ((CX - 140, 170), (CX - 150, 260), (CX - 138, 340)),
                     ((CX - 130, 390), (CX - 112, 420), (CX - 118, 452)),
                     ((CX - 98, 420), (CX - 96, 380), (CX - 100, 330)),
                     ((CX - 106, 260), (CX - 96, 200), (CX - 70, 160)))
    for tail in (left_tail, mirror(left_tail, CX)):
        c.shape(tail, HAIR, LINE, 2.2)
    strand = path((CX - 100, 170), ((CX - 130, 220), (CX - 132, 300), (CX - 118, 390)))
    for line in (strand, mirror(strand, CX)):
        c.line(line, HAIR_SHADE, 2)
    nape = path((CX - 92, 190), ((CX - 92, 250), (CX - 88, 300), (CX - 50, 322)))
    c.shape(nape + mirror(nape, CX), HAIR_SHADE, LINE, 2.2)


def draw_hair_ties(c):
    for side in (-1, 1):
        x, y = CX + side * 86, 136
        for wing in (-1, 1):
            c.shape([(x, y), (x + wing * 22, y - 16), (x + wing * 26, y + 10)], RED, LINE, 1.8)
        c.ellipse(x, y, 7, 7, RED, LINE, 1.8)


def draw_body(c):
    c.shape([(CX - 14, 262), (CX - 14, 310), (CX + 14, 310), (CX + 14, 262)], SKIN, LINE, 2)
    c.shape([(CX - 14, 262), (CX - 14, 288), (CX, 296), (CX + 14, 288), (CX + 14, 262)], SKIN_SHADE, None)
    left = path((CX - 18, 298), ((CX - 50, 302), (CX - 70, 306), (CX - 78, 340)),
                ((CX - 84, 400), (CX - 86, 460), (CX - 88, 520)))
    torso = left + [(CX + 88, 520)] + mirror(left, CX)[:-1] + [(CX + 18, 298)]
    c.shape(torso, BLOUSE, LINE, 2.2)
    c.shape([(CX - 10, 304), (CX, 350), (CX + 10, 304)], SKIN, LINE, 1.6)
    lapel = [(CX - 20, 298), (CX - 2, 360), (CX, 372), (CX - 58, 350), (CX - 76, 330), (CX - 54, 306)]
    for flap in (lapel, mirror(lapel, CX)):
        c.shape(flap, NAVY, LINE, 1.8)
    stripe = [(CX - 66, 332), (CX - 50, 344), (CX - 6, 364)]
    for line in (stripe, mirror(stripe, CX)):
        c.line(line, WHITE, 2)
    draw_ribbon(c, CX, 372)


def draw_ribbon(c, x, y):
    for side in (-1, 1):
        c.shape([(x + side * 6, y + 10), (x + side * 14, y + 50), (x + side * 2, y + 44)], RED, LINE, 1.8)
        c.shape([(x, y), (x + side * 30, y - 14), (x + side * 28, y + 16)], RED, LINE, 1.8)
    c.ellipse(x, y + 1, 8, 8, RED, LINE, 1.8)


def draw_face(c):
    c.shape(face_outline(), SKIN, LINE, 2.2)


def bangs_outline():
    top = ellipse_points(CX, 184, 92, 98, 192, 348, 30)
    tips = [(CX + 78, 238), (CX + 66, 168), (CX + 54, 186), (CX + 36, 160), (CX + 20, 192),
            (CX + 4, 158), (CX - 12, 190), (CX - 28, 160), (CX - 48, 186), (CX - 62, 166),
            (CX - 78, 238)]
    edge = [top[-1]]
    for point in tips + [top[0]]:
        a = edge[-1]
        edge += bezier(a, (a[0], (a[1] + point[1]) / 2), ((a[0] + point[0]) / 2, point[1]), point, 8)[1:]
    return top + edge[1:]


def draw_front_hair(c, face):
    bangs = bangs_outline()
    shadow = c.layer()
    shadow.shape([(x, y + 7) for x, y in bangs], SKIN_SHADE)
    c.paste(shadow, clip=face)
    hair = c.layer()
    hair.shape(bangs, HAIR, LINE, 2.2)
    shine = ellipse_points(CX, 150, 62, 34, 205, 335, 16)
    zigzag = [(CX + 50, 136), (CX + 30, 148), (CX + 14, 138), (CX - 4, 150),
              (CX - 20, 138), (CX - 38, 150), (CX - 54, 138)]
    gloss = hair.layer()
    gloss.shape(shine + zigzag, HAIR_LIGHT)
    hair.paste(gloss, clip=hair)
    c.paste(hair)
    ahoge = path((CX + 4, 90), ((CX + 6, 60), (CX + 34, 52), (CX + 40, 70)),
                 ((CX + 30, 62), (CX + 16, 70), (CX + 14, 92)))
    c.shape(ahoge, HAIR, LINE, 2)


def eye_region(c, x, y, side):
    lash = bezier((x - side * 18, y - 4), (x - side * 10, y - 20), (x + side * 10, y - 22), (x + side * 19, y - 8))
    lower = bezier((x + side * 19, y - 8), (x + side * 16, y + 16), (x - side * 12, y + 26), (x - side * 18, y - 4))
    region = c.layer()
    region.shape(lash + lower[1:], WHITE)
    return lash, region


def draw_iris(c, x, y, look, rx, ry, pool):
    c.ellipse(x + look, y + 3, rx, ry, IRIS, IRIS_DARK, 1.4)
    c.ellipse(x + look, y - ry * 0.35, rx * 0.85, ry * 0.55, IRIS_DARK)
    c.ellipse(x + look, y + 3, rx * 0.45, ry * 0.5, IRIS_DARK)
    c.ellipse(x + look, y + ry * 0.75, rx * 0.6, ry * 0.28, IRIS_LIGHT)
    if pool:
        c.shape(bezier((x - 20, y + 10), (x - 8, y + 4), (x + 8, y + 16), (x + 20, y + 8))
                + [(x + 20, y + 30), (x - 20, y + 30)], TEAR)
    c.ellipse(x + look - rx * 0.4, y - ry * 0.3, rx * 0.38, ry * 0.32, WHITE)
    c.ellipse(x + look + rx * 0.4, y + ry * 0.55, rx * 0.16, ry * 0.14, WHITE)


def open_eye(c, x, y, side, look=0.0, iris=(13, 17), pool=False, lid=None):
    lash, region = eye_region(c, x, y, side)
    inside = c.layer()
    inside.shape(eye_box(x, y), WHITE)
    draw_iris(inside, x, y, look, iris[0], iris[1], pool)
    if lid is not None:
        inside.rectangle(x - 24, y - 30, x + 24, y + lid, SKIN)
        inside.line([(x - 20, y + lid), (x + 20, y + lid)], LASH, 3.5)
    c.paste(inside, clip=region)
    if lid is None:
        c.line(lash + [(x + side * 23, y - 12)], LASH, 4.2)


def eye_box(x, y):
    return [(x - 24, y - 30), (x + 24, y - 30), (x + 24, y + 30), (x - 24, y + 30)]


def happy_eye(c, x, y, side):
    c.line(bezier((x - 16, y + 6), (x - 10, y - 10), (x + 10, y - 10), (x + 16, y + 6)), LASH, 4.2)


def swirl_eye(c, x, y, side):
    c.ellipse(x, y + 2, 17, 19, WHITE, LINE, 1.6)
    turns = [(x + r * 0.9 * math.cos(r * 0.64), y + 2 + r * math.sin(r * 0.64))
             for r in (2 + i * 0.55 for i in range(28))]
    c.line(turns, IRIS_DARK, 2.4)


EYES = {
    "open": lambda c, x, y, s: open_eye(c, x, y, s),
    "wide": lambda c, x, y, s: open_eye(c, x, y - 2, s, iris=(8, 10)),
    "sulky": lambda c, x, y, s: open_eye(c, x, y, s, look=6, lid=-2),
    "teary": lambda c, x, y, s: open_eye(c, x, y, s, iris=(14, 18), pool=True),
    "happy": happy_eye,
    "swirl": swirl_eye,
}

# Inner and outer end heights of each eyebrow, relative to the eye.
BROWS = {
    "proud": (-32, -36),
    "raised": (-44, -42),
    "cross": (-26, -38),
    "worried": (-40, -30),
}


def draw_brows(c, kind):
    inner, outer = BROWS[kind]
    for (x, y), side in ((LEFT_EYE, -1), (RIGHT_EYE, 1)):
        start, end = (x - side * 12, y + inner), (x + side * 14, y + outer)
        middle = ((start[0] + end[0]) / 2, min(start[1], end[1]) - 3)
        c.line(bezier(start, middle, middle, end, 8), BROW, 3.4)


def open_mouth(c, top, depth, tongue=True):
    x, y = MOUTH_AT
    outline = top + bezier(top[-1], (top[-1][0] - 2, y + depth), (top[0][0] + 2, y + depth), top[0])[1:]
    inner = c.layer()
    inner.shape(outline, MOUTH)
    if tongue:
        inner.ellipse(x, y + depth * 0.8, (top[-1][0] - top[0][0]) * 0.3, depth * 0.35, TONGUE)
    clip = c.layer()
    clip.shape(outline, WHITE)
    c.paste(inner, clip=clip)
    c.shape(outline, None, LINE, 1.8)


MOUTHS = {
    "grin": lambda c: open_mouth(c, [(CX - 16, 250), (CX, 254), (CX + 16, 250)], 18),
    "gasp": lambda c: c.ellipse(CX, 262, 7, 9, MOUTH, LINE, 1.8),
    "pout": lambda c: c.line([(CX - 9, 260), (CX - 4, 256), (CX, 259), (CX + 4, 255), (CX + 9, 259)], LINE, 2),
    "wavy": lambda c: open_mouth(c, [(CX - 15, 256), (CX - 8, 251), (CX - 2, 256), (CX + 4, 251),
                                     (CX + 10, 256), (CX + 15, 252)], 12, tongue=False),
    "wail": lambda c: open_mouth(c, [(CX - 13, 258), (CX - 6, 252), (CX + 6, 252), (CX + 13, 258)], 16),
    "smile": lambda c: open_mouth(c, [(CX - 20, 248), (CX, 252), (CX + 20, 248)], 22),
}


def draw_blush(c, strength):
    if strength <= 0:
        return
    layer = c.layer()
    for x in (CX - 46, CX + 46):
        layer.ellipse(x, 242, 15, 8, BLUSH)
    c.paste(layer, opacity=0.35 + 0.4 * strength)
    for x in (CX - 46, CX + 46):
        for dx in (-7, 0, 7):
            c.line([(x + dx + 2, 237), (x + dx - 2, 246)], (224, 90, 110, 255), 1.4)


def draw_head(c, look):
    draw_face(c)
    face = c.layer()
    face.shape(face_outline(), WHITE)
    draw_blush(c, look.blush)
    EYES[look.left_eye](c, *LEFT_EYE, -1)
    EYES[look.right_eye](c, *RIGHT_EYE, 1)
    MOUTHS[look.mouth](c)
    draw_front_hair(c, face)
    draw_brows(c, look.brows)
    draw_hair_ties(c)


def draw_girl(c, look, draw_arms):
    """Back to front: hair behind her, body, head, then the arms of her pose."""
    draw_back_hair(c)
    draw_body(c)
    draw_head(c, look)
    draw_arms(c)
