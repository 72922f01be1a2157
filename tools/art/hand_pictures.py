# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Hand pictures for the green panel and the hand buttons. The player's hands
reach up and to the left, hers come down from the top left towards them."""
from dataclasses import dataclass

from canvas import SCALE, Canvas, Transform
from hands import CENTRE, LINE, Sleeve, draw_hand

PLAYER_SLEEVE = Sleeve((70, 112, 214, 255), (40, 70, 160, 255))
HER_SLEEVE = Sleeve((250, 250, 255, 255), (44, 62, 128, 255))
PLAYER_TILT = 20  # degrees towards the opponent's corner
PLAYER_BOX_HEIGHT = 108  # the player's hand box cuts taller pictures at the bottom
MARGIN = 2  # pixels kept clear around the fingers


@dataclass(frozen=True)
class HandPicture:
    shape: str
    players: bool  # the player's hands point up; hers are turned half round


HAND_PICTURES = {
    "picGu": HandPicture("rock", True),
    "picTyo": HandPicture("scissors", True),
    "picPa": HandPicture("paper", True),
    "picGuteki": HandPicture("rock", False),
    "picTyoteki": HandPicture("scissors", False),
    "picPateki": HandPicture("paper", False),
}


def hand_bounds(shape, tilt):
    """The tilted hand's extent around its turning point, in design units."""
    reach = 200
    c = Canvas(2 * reach, 2 * reach)
    c.transform = Transform(tilt, CENTRE, 1.0, (reach, reach))
    draw_hand(c, shape)
    left, top, right, bottom = (value / SCALE - reach for value in c.image.getbbox())
    return left, top, right, bottom


def fitted(shape, tilt, size, bottom_cut, sleeve_below):
    """The largest transform that keeps the hand inside the picture, pushed
    to the side the sleeve comes from."""
    width, height = size
    left, top, right, bottom = hand_bounds(shape, tilt)
    room = height - 2 * MARGIN - bottom_cut
    scale = min((width - 2 * MARGIN) / (right - left), room / (bottom - top))
    x = width / 2 - scale * (left + right) / 2
    y = height - MARGIN - bottom_cut - scale * bottom if sleeve_below else MARGIN - scale * top
    return Transform(tilt, CENTRE, scale, (x, y))


def draw_hand_picture(name, size, density=1):
    row = HAND_PICTURES[name]
    tilt = PLAYER_TILT if row.players else PLAYER_TILT + 180
    cut = max(0, size[1] - PLAYER_BOX_HEIGHT) if row.players else 0
    c = Canvas(*size, density=density)
    c.transform = fitted(row.shape, tilt, size, cut, row.players)
    draw_hand(c, row.shape, PLAYER_SLEEVE if row.players else HER_SLEEVE)
    return c.result()


@dataclass(frozen=True)
class ButtonPicture:
    shape: str
    disc: tuple


BUTTON_PICTURES = {
    "gu": ButtonPicture("rock", (240, 84, 84, 255)),
    "ty": ButtonPicture("scissors", (246, 176, 40, 255)),
    "pa": ButtonPicture("paper", (64, 150, 236, 255)),
}


def draw_button_picture(name, size, density=1):
    """The hand upright on a coloured disc, the sleeve cut at the disc's rim."""
    row = BUTTON_PICTURES[name]
    width, height = size
    r = width / 2 - 1
    c = Canvas(*size, density=density)
    c.ellipse(width / 2, height / 2, r, r, row.disc)
    hand = c.layer()
    hand.transform = Transform(0, CENTRE, width / 118, (width / 2, height * 0.55))
    draw_hand(hand, row.shape, PLAYER_SLEEVE)
    c.paste(hand, clip=c)
    c.ellipse(width / 2, height / 2, r - 1.5, r - 1.5, None, (255, 255, 255, 255), 2.4)
    c.ellipse(width / 2, height / 2, r - 0.2, r - 0.2, None, LINE, 1.4)
    return c.result()
