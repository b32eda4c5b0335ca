#!/usr/bin/env python3
"""Writes the Draw object's bitmaps, kept in the tree:

- brush_mask.bmp (bitmap 101) and eraser_mask.bmp (bitmap 102): the stamp
  masks, 24 bits per pixel. White pixels lie outside the stamp, black ones
  are fully opaque; the three soft pixels of the brush have a red component
  of 51, which the stamp engine reads as opacity 128 - 51 / 2 = 103.
- icon.bmp (bitmap 400) and picture.bmp (bitmap 401): 32 x 32 pixels, 4 bits
  per pixel with the 16-colour palette, exactly 40 + 64 + 512 = 616 bytes of
  resource.
- editor_picture.bmp (bitmap 103): what the editor shows for the object,
  stretched over its rectangle. 100 x 100 pixels, 8 bits per pixel with a
  palette of 256 colours: a sheet on a blue ground with a rainbow stroke and
  a pencil.

Run once from this folder."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from bmp import write_bmp  # noqa: E402

WHITE, BLACK, SOFT = (255, 255, 255), (0, 0, 0), (51, 0, 0)

# The brush: '.' outside, '#' opaque, 's' soft (opacity 103).
BRUSH = [
    "..##..",
    ".####.",
    "######",
    "s#####",
    ".s###.",
    "..s#..",
]


def eraser_rows():
    """16 x 16, opaque, with rounded corners."""
    rows = []
    for y in range(16):
        cut = 3 if y in (0, 15) else 1 if y in (1, 2, 13, 14) else 0
        rows.append("." * cut + "#" * (16 - 2 * cut) + "." * cut)
    return rows


def marked(rows):
    """The (r, g, b) pixels of rows of marks."""
    colours = {".": WHITE, "#": BLACK, "s": SOFT}
    return [[colours[mark] for mark in row] for row in rows]


PALETTE = [  # the standard 16 colours: (red, green, blue)
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
P_BLACK, P_GREY, P_RED, P_BLUE, P_YELLOW, P_WHITE = 0, 8, 9, 12, 11, 15
SIZE = 32


def sheet(stroke):
    """A white sheet with a grey edge and a curved stroke across it."""
    pixels = [[P_BLACK] * SIZE for _ in range(SIZE)]
    for y in range(3, 29):
        for x in range(4, 28):
            edge = y in (3, 28) or x in (4, 27)
            pixels[y][x] = P_GREY if edge else P_WHITE
    for x in range(7, 25):
        t = (x - 7) / 17.0
        y = int(22 - 14 * 4 * t * (1 - t))
        for dy in (0, 1):
            pixels[y + dy][x] = stroke
    return pixels


EDITOR_SIZE = 100
# The editor picture's 256 colours: a few plain ones, 64 blues for the
# ground, 128 hues for the stroke, the rest unused (black).
E_BLACK, E_WHITE, E_SHEET, E_EDGE, E_SHADOW, E_WOOD, E_LEAD, E_BODY = range(8)
E_GROUND, E_GROUND_LEVELS = 16, 64
E_HUES, E_HUE_COUNT = 80, 128
EDITOR_PALETTE = [(0, 0, 0), (255, 255, 255), (255, 250, 236), (150, 150, 150), (70, 70, 90), (230, 190, 140),
                  (40, 40, 40), (250, 200, 30)]
EDITOR_PALETTE += [(0, 0, 0)] * (E_GROUND - len(EDITOR_PALETTE))
EDITOR_PALETTE += [(40 + k, 80 + k * 2, 160 + k) for k in range(E_GROUND_LEVELS)]


def hue(k):
    """Colour k of E_HUE_COUNT around the colour wheel."""
    h = 6.0 * k / E_HUE_COUNT
    sector, f = int(h), h - int(h)
    rise, fall = int(255 * f), int(255 * (1 - f))
    return [(255, rise, 0), (fall, 255, 0), (0, 255, rise), (0, fall, 255), (rise, 0, 255), (255, 0, fall)][sector]


EDITOR_PALETTE += [hue(k) for k in range(E_HUE_COUNT)]
EDITOR_PALETTE += [(0, 0, 0)] * (256 - len(EDITOR_PALETTE))


def editor_picture():
    size = EDITOR_SIZE
    pixels = [[E_GROUND + y * E_GROUND_LEVELS // size] * size for y in range(size)]
    left, top, right, bottom = 12, 10, 86, 88  # the sheet, right and bottom inclusive
    for y in range(top + 3, bottom + 4):
        for x in range(left + 3, right + 4):
            pixels[y][x] = E_SHADOW
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = y in (top, bottom) or x in (left, right)
            pixels[y][x] = E_EDGE if edge else E_SHEET
    # A wave across the sheet, its colour turning round the wheel.
    for x in range(left + 6, right - 5):
        t = (x - left - 6) / float(right - left - 12)
        centre = int(49 - 20 * math.sin(2 * math.pi * t))
        for y in range(centre - 2, centre + 3):
            pixels[y][x] = E_HUES + int(t * (E_HUE_COUNT - 1))
    # A pencil lying from the lower right towards the sheet.
    for k in range(30):
        x, y = 94 - k, 96 - k
        colour = E_LEAD if k >= 27 else E_WOOD if k >= 22 else E_BODY
        for d in (-2, -1, 0, 1, 2) if k < 22 else (-1, 0, 1) if k < 27 else (0,):
            if 0 <= x + d < size:
                pixels[y][x + d] = colour
    return pixels


write_bmp("brush_mask.bmp", marked(BRUSH))
write_bmp("eraser_mask.bmp", marked(eraser_rows()))
write_bmp("icon.bmp", sheet(P_RED), PALETTE)
write_bmp("picture.bmp", sheet(P_BLUE), PALETTE)
write_bmp("editor_picture.bmp", editor_picture(), EDITOR_PALETTE)
