#!/usr/bin/env python3
"""Writes the Draw object's bitmaps, kept in the tree:

- brush_mask.bmp (bitmap 101) and eraser_mask.bmp (bitmap 102): the stamp
  masks, 24 bits per pixel. White pixels lie outside the stamp, black ones
  are fully opaque; the three soft pixels of the brush have a red component
  of 51, which the stamp engine reads as opacity 128 - 51 / 2 = 103.
- icon.bmp (bitmap 400) and picture.bmp (bitmap 401): 32 x 32 pixels, 4 bits
  per pixel with the 16-colour palette, exactly 40 + 64 + 512 = 616 bytes of
  resource.

Run once from this folder."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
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


write_bmp("brush_mask.bmp", marked(BRUSH))
write_bmp("eraser_mask.bmp", marked(eraser_rows()))
write_bmp("icon.bmp", sheet(P_RED), PALETTE)
write_bmp("picture.bmp", sheet(P_BLUE), PALETTE)
