# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""The six stage pictures: the girl as the match goes against her, each on a
backdrop whose colour and pattern carry her mood."""
import math
import random
from dataclasses import dataclass

from canvas import Canvas, bezier, ellipse_points
from girl import CX, LINE, TEAR, WHITE, Look, draw_girl
from poses import draw_pose

HEAD = (CX, 200)  # centre of the backdrop patterns


def sunburst(c, size, light, dark):
    c.rectangle(0, 0, *size, light)
    for i in range(0, 24, 2):
        a, b = math.radians(i * 15), math.radians(i * 15 + 15)
        far = 900
        c.shape([HEAD, (HEAD[0] + far * math.cos(a), HEAD[1] + far * math.sin(a)),
                 (HEAD[0] + far * math.cos(b), HEAD[1] + far * math.sin(b))], dark)


def speed_lines(c, size, light, dark):
    c.rectangle(0, 0, *size, light)
    rng = random.Random(2)
    for i in range(72):
        angle = math.radians(i * 5 + rng.uniform(0, 3))
        near, far = 150 + rng.uniform(0, 60), 900
        spread = math.radians(0.8)
        c.shape([(HEAD[0] + near * math.cos(angle), HEAD[1] + near * math.sin(angle)),
                 (HEAD[0] + far * math.cos(angle - spread), HEAD[1] + far * math.sin(angle - spread)),
                 (HEAD[0] + far * math.cos(angle + spread), HEAD[1] + far * math.sin(angle + spread))], dark)


def polka(c, size, light, dark):
    c.rectangle(0, 0, *size, light)
    for row in range(0, size[1] // 28 + 2):
        for col in range(0, size[0] // 28 + 2):
            c.ellipse(col * 28 + (row % 2) * 14, row * 28, 6, 6, dark)


def stripes(c, size, light, dark):
    c.rectangle(0, 0, *size, light)
    for x in range(-size[1], size[0], 40):
        c.shape([(x, 0), (x + 18, 0), (x + 18 + size[1], size[1]), (x + size[1], size[1])], dark)


def rain(c, size, light, dark):
    c.rectangle(0, 0, *size, light)
    rng = random.Random(5)
    for _ in range(90):
        x, y = rng.uniform(0, size[0]), rng.uniform(0, size[1])
        c.line([(x, y), (x - 4, y + 22)], dark, 2)


def confetti(c, size, light, dark):
    c.rectangle(0, 0, *size, light)
    colours = [(255, 120, 150, 255), (255, 210, 70, 255), (110, 200, 255, 255),
               (140, 220, 120, 255), (200, 150, 255, 255), dark]
    rng = random.Random(6)
    for _ in range(110):
        x, y, angle = rng.uniform(0, size[0]), rng.uniform(0, size[1]), rng.uniform(0, math.pi)
        dx, dy = 6 * math.cos(angle), 6 * math.sin(angle)
        c.shape([(x - dx, y - dy), (x - dx + dy * 0.5, y - dy - dx * 0.5),
                 (x + dx + dy * 0.5, y + dy - dx * 0.5), (x + dx, y + dy)], rng.choice(colours))


def star(c, x, y, r, colour):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.42
        angle = math.radians(i * 36 - 90)
        points.append((x + radius * math.cos(angle), y + radius * math.sin(angle)))
    c.shape(points, colour, LINE, 1.6)


def sparkles(c):
    for x, y, r in ((290, 96, 16), (52, 80, 11), (300, 190, 9)):
        star(c, x, y, r, (255, 236, 90, 255))


def shock_marks(c):
    for x, y, tilt in ((58, 96, -14), (282, 90, 14)):
        c.shape([(x - 7, y - 36), (x + 7, y - 36), (x + 3 + tilt * 0.2, y + 6), (x - 3 + tilt * 0.2, y + 6)],
                (255, 90, 90, 255), LINE, 1.8)
        c.ellipse(x + tilt * 0.25, y + 18, 6, 6, (255, 90, 90, 255), LINE, 1.8)


def anger_mark(c):
    x, y = 262, 118
    for angle in (45, 135, 225, 315):
        a = math.radians(angle)
        cx, cy = x + 9 * math.cos(a), y + 9 * math.sin(a)
        c.line(bezier((cx + 8 * math.cos(a + 1.2), cy + 8 * math.sin(a + 1.2)), (cx, cy), (cx, cy),
                      (cx + 8 * math.cos(a - 1.2), cy + 8 * math.sin(a - 1.2)), 6), (230, 40, 60, 255), 4)
    for dx, dy, r in ((0, 0, 9), (14, -5, 11), (28, 2, 9)):
        c.ellipse(CX + 72 + dx, 266 + dy, r, r * 0.8, WHITE, LINE, 1.6)


def sweat_drop(c, x, y, r):
    drop = [(x, y - r * 2.2)] + ellipse_points(x, y, r, r, -30, 210, 20)
    c.shape(drop, (170, 225, 255, 255), LINE, 1.6)
    c.ellipse(x - r * 0.35, y - r * 0.1, r * 0.25, r * 0.35, WHITE)


def sweat(c):
    sweat_drop(c, 262, 160, 10)
    sweat_drop(c, 84, 176, 7)
    for y in (300, 318, 336):
        c.line([(40, y), (16, y - 6)], LINE, 2)
        c.line([(300, y - 6), (324, y - 12)], LINE, 2)


def tears(c):
    for x, side in ((CX - 32, -1), (CX + 32, 1)):
        stream = bezier((x + side * 6, 232), (x + side * 14, 252), (x + side * 4, 270), (x + side * 16, 296), 12)
        c.line(stream, (90, 150, 220, 255), 9)
        c.line(stream, TEAR, 6)


def celebration(c):
    sweat_drop(c, 264, 150, 9)
    for x, y, r in ((44, 70, 14), (300, 70, 12), (36, 260, 9), (306, 250, 10)):
        star(c, x, y, r, (255, 224, 80, 255))


@dataclass(frozen=True)
class Stage:
    look: Look
    backdrop: object
    light: tuple
    dark: tuple
    marks: object  # drawn last, over the girl


STAGES = (
    Stage(Look("happy", "open", "proud", "grin", 0.3, "fist_pump"),
          sunburst, (255, 244, 196, 255), (255, 230, 150, 255), sparkles),
    Stage(Look("wide", "wide", "raised", "gasp", 0.2, "hands_up"),
          speed_lines, (222, 240, 255, 255), (150, 196, 240, 255), shock_marks),
    Stage(Look("sulky", "sulky", "cross", "pout", 0.8, "arms_crossed"),
          polka, (255, 222, 232, 255), (255, 196, 214, 255), anger_mark),
    Stage(Look("swirl", "swirl", "worried", "wavy", 1.0, "waving"),
          stripes, (255, 228, 200, 255), (255, 210, 170, 255), sweat),
    Stage(Look("teary", "teary", "worried", "wail", 0.6, "fists_at_chin"),
          rain, (214, 222, 246, 255), (176, 190, 230, 255), tears),
    Stage(Look("happy", "happy", "worried", "smile", 0.5, "holding_prize"),
          confetti, (255, 250, 226, 255), (255, 150, 190, 255), celebration),
)


def draw_stage(number, size, density=1):
    """Stage picture `number` (1 to 6) at the given size in picture units."""
    stage = STAGES[number - 1]
    c = Canvas(*size, density=density)
    stage.backdrop(c, size, stage.light, stage.dark)
    draw_girl(c, stage.look, lambda canvas: draw_pose(canvas, stage.look.pose))
    stage.marks(c)
    return c.result().convert("RGB")
