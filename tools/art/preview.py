#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Mock-ups of the written pictures as the window shows them (title screen
at rest and lit, a game in progress, every stage picture in its box), for
judging the art by eye. Writes PNG files to the folder given, default
build/art-preview."""
import sys
from pathlib import Path

from PIL import Image, ImageDraw

from generate import ASSETS

WINDOW = (640, 479)
STAGE_BOX = (8, 8, 337, 465)
PANEL = (345, 6, 289, 394)
GREEN = (0, 128, 0, 255)
FACE = (240, 240, 240, 255)


def picture(name):
    return Image.open(ASSETS / name).convert("RGBA")


def place(window, name, x, y, box=None, back=None):
    """Like a picture box: own size at the top-left, cut at the box edge."""
    image = picture(name)
    width, height = box or image.size
    holder = Image.new("RGBA", (width, height), back or (0, 0, 0, 0))
    holder.alpha_composite(image.crop((0, 0, min(width, image.width), min(height, image.height))))
    window.alpha_composite(holder, (x, y))


def title(lit):
    window = picture("background.jpg").crop((0, 0) + WINDOW)
    start, leave = (("Image2.gif", 144, 248), ("Image3.gif", 224, 384)) if lit == "start" else \
        (("Image1.gif", 142, 256), ("Image4.gif", 228, 376)) if lit == "exit" else \
        (("Image1.gif", 142, 256), ("Image3.gif", 224, 384))
    for name, x, y in (start, leave):
        place(window, name, x, y)
    return window


def game(stage, player, opponent):
    window = picture("background.jpg").crop((0, 0) + WINDOW)
    place(window, stage, *STAGE_BOX[:2], box=STAGE_BOX[2:], back=(224, 224, 224, 255))
    x, y, width, height = PANEL
    window.alpha_composite(Image.new("RGBA", (width, height), GREEN), (x, y))
    place(window, opponent, x + 17, y + 50, box=(111, 112), back=GREEN)
    place(window, player, x + 157, y + 128, box=(111, 108), back=GREEN)
    for name, left in (("gu.gif", 16), ("ty.gif", 104), ("pa.gif", 192)):
        face = Image.new("RGBA", (81, 81), FACE)
        image = picture(name)
        face.alpha_composite(image, ((81 - image.width) // 2, (81 - image.height) // 2))
        window.alpha_composite(face, (x + left, y + 272))
    draw = ImageDraw.Draw(window)
    for top in (16, 240):
        draw.rectangle((x + 104, y + top, x + 272, y + top + 24), fill=(0, 0, 255), outline=(0, 0, 0))
    draw.rectangle((344, 400, 632, 472), fill=(0, 0, 0))
    return window


def stages():
    sheet = Image.new("RGBA", (6 * 345, 473), (60, 60, 60, 255))
    for i in range(6):
        name = "pic%d.%s" % (i + 1, "gif" if i == 5 else "jpg")
        place(sheet, name, i * 345 + 4, 4, box=STAGE_BOX[2:])
    return sheet


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    mocks = {
        "title.png": title(None),
        "title-start-lit.png": title("start"),
        "title-exit-lit.png": title("exit"),
        "game-rock-scissors.png": game("pic1.jpg", "picGu.gif", "picTyoteki.gif"),
        "game-scissors-paper.png": game("pic3.jpg", "picTyo.gif", "picPateki.gif"),
        "game-paper-rock.png": game("pic6.gif", "picPa.gif", "picGuteki.gif"),
        "stages.png": stages(),
    }
    for name, image in mocks.items():
        image.convert("RGB").save(folder / name)


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else ASSETS.parents[1] / "build" / "art-preview")
