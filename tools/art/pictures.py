# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Every picture of the game, one row each: file, size, format and drawing.
The byte sizes are those the window was laid out with; a drawn file may be
at most half as large again. Pictures the window draws are also written at
twice the density, as name@2x.ext, for high-density screens; those may take
as many bytes per pixel as their plain files."""
from dataclasses import dataclass
from functools import lru_cache
from pathlib import PurePath

from hand_pictures import draw_button_picture, draw_hand_picture
from icon import ICON_SIZES, icon_picture
from stage import draw_stage
from title import draw_background, draw_title_button

GREEN = (0, 128, 0, 255)  # the game panel, behind the hand pictures
BUTTON_FACE = (240, 240, 240, 255)  # a light push button, behind the button pictures
SIZE_ALLOWANCE = 1.5
BUTTON_SHADES = 40  # enough for smooth edges on a 75 px button, and small
DENSITIES = (1, 2)


@dataclass(frozen=True)
class Picture:
    file: str
    size: tuple
    listed_bytes: int
    colours: int = 0  # GIF colour table size; 0 for other formats
    transparent: bool = False
    matte: tuple = GREEN  # what shows through the transparent colour
    draw: object = None  # (size, density) -> picture
    shades: int = 256  # colours actually used; flat art needs few
    # The window manager, not the window, draws the icon, and its 32 px
    # image already serves a 16 px icon at double density.
    densities: tuple = DENSITIES

    def file_at(self, density):
        if density == 1:
            return self.file
        name = PurePath(self.file)
        return "%s@%dx%s" % (name.stem, density, name.suffix)

    def size_at(self, density):
        return (self.size[0] * density, self.size[1] * density)

    def byte_limit_at(self, density):
        return int(self.listed_bytes * SIZE_ALLOWANCE) * density * density


@lru_cache(maxsize=len(DENSITIES))
def background(density):
    return draw_background((656, 800), density)


def stage(number):
    return lambda size, density: draw_stage(number, size, density)


def hand(name):
    return lambda size, density: draw_hand_picture(name, size, density)


def button(name):
    return lambda size, density: draw_button_picture(name, size, density)


def title_button(name):
    return lambda size, density: draw_title_button(name, size, background(density), density)


def icon_pictures(size, density):
    return [icon_picture(s) for s in ICON_SIZES]


PICTURES = (
    Picture("background.jpg", (656, 800), 115891, draw=lambda size, density: background(density)),
    Picture("icon.ico", (32, 32), 1078, draw=icon_pictures, densities=(1,)),
    Picture("pic1.jpg", (413, 504), 67000, draw=stage(1)),
    Picture("pic2.jpg", (413, 504), 70250, draw=stage(2)),
    Picture("pic3.jpg", (413, 504), 66829, draw=stage(3)),
    Picture("pic4.jpg", (413, 504), 44807, draw=stage(4)),
    Picture("pic5.jpg", (413, 504), 60621, draw=stage(5)),
    Picture("pic6.gif", (389, 507), 101717, 256, draw=stage(6)),
    Picture("picGu.gif", (85, 94), 5707, 256, True, draw=hand("picGu")),
    Picture("picTyo.gif", (81, 111), 5777, 256, True, draw=hand("picTyo")),
    Picture("picPa.gif", (110, 112), 6776, 256, True, draw=hand("picPa")),
    Picture("picGuteki.gif", (85, 94), 5673, 256, True, draw=hand("picGuteki")),
    Picture("picTyoteki.gif", (81, 111), 5755, 256, True, draw=hand("picTyoteki")),
    Picture("picPateki.gif", (110, 112), 6803, 256, True, draw=hand("picPateki")),
    Picture("gu.gif", (75, 75), 2238, 256, True, BUTTON_FACE, button("gu"), BUTTON_SHADES),
    Picture("ty.gif", (68, 68), 2311, 256, True, BUTTON_FACE, button("ty"), BUTTON_SHADES),
    Picture("pa.gif", (68, 68), 2643, 256, True, BUTTON_FACE, button("pa"), BUTTON_SHADES),
    Picture("Image1.gif", (355, 84), 5238, 64, True, draw=title_button("Image1")),
    Picture("Image2.gif", (355, 92), 6958, 32, True, draw=title_button("Image2")),
    Picture("Image3.gif", (182, 88), 4145, 64, True, draw=title_button("Image3")),
    Picture("Image4.gif", (182, 96), 5488, 32, True, draw=title_button("Image4")),
)
