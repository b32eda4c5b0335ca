#!/usr/bin/env python3
"""Writes the Sort object's two pictures, icon.bmp (bitmap 400) and
editor_picture.bmp (bitmap 401): 32 x 32 pixels, 4 bits per pixel with the
16-colour palette, bottom-up, nothing after the pixels, so the resource is
exactly 40 + 64 + 512 = 616 bytes.

Both show bars of rising height: a sorted array. Colour 0 (black) is the
background, which the editor's transparent blit leaves out.

Run once from this folder; the BMP files are kept in the tree."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from bmp import write_bmp  # noqa: E402

PALETTE = [  # the standard 16 colours: (red, green, blue)
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREY, RED, BLUE, CYAN = 0, 8, 9, 12, 14
SIZE = 32


def bars(colours, frame):
    """Rows top-down: six bars of rising height inside an optional frame."""
    pixels = [[BLACK] * SIZE for _ in range(SIZE)]
    for n in range(6):
        left = 3 + n * 5
        height = 6 + n * 4
        for y in range(SIZE - 3 - height, SIZE - 3):
            for x in range(left, left + 4):
                pixels[y][x] = colours[n % len(colours)]
    if frame is not None:
        for k in range(SIZE):
            pixels[0][k] = pixels[SIZE - 1][k] = pixels[k][0] = pixels[k][SIZE - 1] = frame
    return pixels


write_bmp("icon.bmp", bars([BLUE, CYAN], frame=GREY), palette=PALETTE)
write_bmp("editor_picture.bmp", bars([BLUE, RED], frame=None), palette=PALETTE)
