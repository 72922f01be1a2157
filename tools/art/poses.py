# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""The girl's arms: each pose is a table of arms (shoulder, elbow, wrist and
what the hand does), drawn in the order listed so later arms cover earlier."""
import math
from dataclasses import dataclass

from girl import BLOUSE, CX, LINE, NAVY, SKIN, WHITE

SLEEVE = 26  # sleeve thickness in pixels


@dataclass(frozen=True)
class Arm:
    shoulder: tuple
    elbow: tuple
    wrist: tuple
    hand: str


def direction(a, b):
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    return ((b[0] - a[0]) / length, (b[1] - a[1]) / length)


def draw_sleeve(c, arm):
    points = [arm.shoulder, arm.elbow, arm.wrist]
    c.line(points, LINE, SLEEVE + 4)
    c.line(points, BLOUSE, SLEEVE)
    dx, dy = direction(arm.elbow, arm.wrist)
    cuff = (arm.wrist[0] - dx * 7, arm.wrist[1] - dy * 7)
    c.line([cuff, arm.wrist], LINE, SLEEVE + 4)
    c.line([cuff, arm.wrist], NAVY, SLEEVE)


def draw_fist(c, arm):
    dx, dy = direction(arm.elbow, arm.wrist)
    x, y = arm.wrist[0] + dx * 12, arm.wrist[1] + dy * 12
    c.ellipse(x, y, 14, 13, SKIN, LINE, 2)
    for offset in (-6, 0, 6):
        px, py = -dy * offset, dx * offset
        c.line([(x + px + dx * 4, y + py + dy * 4), (x + px + dx * 11, y + py + dy * 11)], LINE, 1.4)


def draw_palm(c, arm):
    dx, dy = direction(arm.elbow, arm.wrist)
    x, y = arm.wrist[0] + dx * 12, arm.wrist[1] + dy * 12
    base = math.atan2(dy, dx)
    for spread, length in ((-0.9, 14), (-0.35, 20), (0.0, 22), (0.35, 20), (0.7, 16)):
        angle = base + spread
        tip = (x + math.cos(angle) * length, y + math.sin(angle) * length)
        c.line([(x, y), tip], LINE, 9)
        c.line([(x, y), tip], SKIN, 6)
    c.ellipse(x, y, 13, 12, SKIN, LINE, 2)


def draw_hidden(c, arm):
    """A hand behind her hip: only a knuckle shows."""
    c.ellipse(arm.wrist[0], arm.wrist[1] + 4, 10, 8, SKIN, LINE, 2)


def draw_tucked(c, arm):
    """A hand tucked under the other arm."""


HANDS = {"fist": draw_fist, "palm": draw_palm, "hip": draw_hidden, "tucked": draw_tucked}


def draw_prize(c):
    """A wrapped present held out to the player."""
    box = [(CX - 52, 372), (CX + 52, 372), (CX + 52, 452), (CX - 52, 452)]
    c.shape(box, (255, 170, 200, 255), LINE, 2.2)
    c.shape([(CX - 58, 356), (CX + 58, 356), (CX + 58, 378), (CX - 58, 378)], (255, 196, 216, 255), LINE, 2.2)
    c.shape([(CX - 10, 356), (CX + 10, 356), (CX + 10, 452), (CX - 10, 452)], (255, 214, 80, 255), LINE, 1.6)
    c.ellipse(CX - 22, 342, 22, 14, (255, 214, 80, 255), LINE, 2)
    c.ellipse(CX + 22, 342, 22, 14, (255, 214, 80, 255), LINE, 2)
    c.ellipse(CX, 350, 10, 9, (255, 190, 50, 255), LINE, 2)
    for x in (CX - 32, CX + 30):
        c.ellipse(x, 412, 5, 5, WHITE)


def no_prop(c):
    """Nothing in her hands."""


@dataclass(frozen=True)
class Pose:
    """Sleeves first, then what she holds, then the hands on top of it."""
    arms: tuple
    prop: object = no_prop


def both_arms(left_elbow, left_wrist, left_hand, right_elbow, right_wrist, right_hand):
    return (Arm((CX - 72, 336), left_elbow, left_wrist, left_hand),
            Arm((CX + 72, 336), right_elbow, right_wrist, right_hand))


POSES = {
    "fist_pump": Pose(both_arms((CX - 104, 410), (CX - 72, 448), "hip",
                                (CX + 116, 330), (CX + 100, 272), "fist")),
    "hands_up": Pose(both_arms((CX - 116, 382), (CX - 110, 318), "palm",
                               (CX + 116, 382), (CX + 110, 318), "palm")),
    "arms_crossed": Pose((Arm((CX + 72, 336), (CX + 80, 420), (CX - 40, 410), "tucked"),
                          Arm((CX - 72, 336), (CX - 82, 408), (CX + 40, 396), "tucked"))),
    "waving": Pose(both_arms((CX - 96, 424), (CX - 60, 356), "palm",
                             (CX + 96, 424), (CX + 60, 350), "palm")),
    "fists_at_chin": Pose(both_arms((CX - 86, 424), (CX - 40, 318), "fist",
                                    (CX + 86, 424), (CX + 40, 318), "fist")),
    "holding_prize": Pose(both_arms((CX - 92, 430), (CX - 58, 414), "palm",
                                    (CX + 92, 430), (CX + 58, 414), "palm"), draw_prize),
}


def draw_pose(c, name):
    pose = POSES[name]
    for arm in pose.arms:
        draw_sleeve(c, arm)
    pose.prop(c)
    for arm in pose.arms:
        HANDS[arm.hand](c, arm)
