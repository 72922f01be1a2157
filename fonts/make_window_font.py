# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Cuts a font down to the characters of the game's texts and renames it.

The licence of the source font forbids its name in a derived font, so every
name record that names the font gets the new family name; copyright, licence
and version records stay as they are.
"""
import argparse
import string

from fontTools import subset
from fontTools.ttLib import TTFont

# Family, full and typographic family name.
FAMILY_NAME_IDS = (1, 4, 16)
UNIQUE_ID = 3
POSTSCRIPT_NAME_ID = 6

# Error reports put control names and status numbers in their text, and the
# message box's button is labelled by the toolkit: all plain ASCII.
ASCII = string.printable.replace("\t\n\r\x0b\x0c", "")

# FreeType's auto-hinter, which draws the text at the desktops' usual "slight"
# hinting, measures the glyphs of these ideographs to set its blue zones and
# stem widths for all Japanese text. Without them the subset's kana and
# kanji would land on other pixels than the whole font's.
AUTO_HINTER_IDEOGRAPHS = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人以個大有主些因它想意生當看着者自著裡过还进進過道還"
    "田囗"
)


def characters(texts_path):
    with open(texts_path, encoding="utf-16-le") as texts:
        shown = set(texts.read().replace("\n", ""))
    return sorted(shown | set(ASCII) | set(AUTO_HINTER_IDEOGRAPHS))


def cut(font, text):
    options = subset.Options()
    # Everything but the glyphs stays: shaping, hinting and every name, so
    # the subset draws exactly the pixels of the whole font.
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)


def rename(font, family):
    version = font["head"].fontRevision
    postscript = family.replace(" ", "-")
    names = font["name"]
    for record in names.names:
        if record.nameID in FAMILY_NAME_IDS:
            record.string = family
        elif record.nameID == UNIQUE_ID:
            record.string = f"{postscript};{version:.2f}"
        elif record.nameID == POSTSCRIPT_NAME_ID:
            record.string = postscript


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source")
    parser.add_argument("texts", help="the game's texts, UTF-16LE")
    parser.add_argument("family")
    parser.add_argument("output")
    arguments = parser.parse_args()

    # The file's time stamp is kept, so that equal inputs give equal bytes.
    font = TTFont(arguments.source, recalcTimestamp=False)
    cut(font, "".join(characters(arguments.texts)))
    rename(font, arguments.family)
    font.save(arguments.output)


if __name__ == "__main__":
    main()
