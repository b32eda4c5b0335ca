#!/usr/bin/env python3
"""Writes the Glimmet object's resource bitmaps and the demo picture.

icon.bmp (400) and picture.bmp (401): 32 x 32, 4 bits per pixel, the
standard 16-colour palette. demo/glimmet_picture.bmp: a small 24-bit picture
with distinct rows and columns, so turns and resizes are easy to see;
demo/glimmet_photo.jpg: a 48 x 32 JPEG of soft gradients, converted from a
24-bit picture by ImageMagick's convert. Run it again only to change them;
the outputs are kept in the tree.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from bmp import write_bmp  # noqa: E402

PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255),
    (255, 255, 255),
]
BLACK, GREY, DARK_CYAN, YELLOW, BLUE, WHITE, RED, GREEN = 0, 8, 6, 11, 12, 15, 9, 10


def icon():
    # A framed picture: a blue sky, a yellow sun, green hills.
    px = [[WHITE] * 32 for _ in range(32)]
    for y in range(2, 30):
        for x in range(2, 30):
            edge = y in (2, 29) or x in (2, 29)
            px[y][x] = BLACK if edge else BLUE
    for y in range(6, 12):
        for x in range(20, 26):
            if (x - 22.5) ** 2 + (y - 8.5) ** 2 <= 9:
                px[y][x] = YELLOW
    for x in range(3, 29):
        top = 20 + int(3 * abs(((x - 3) % 12) - 6) / 6)
        for y in range(top, 29):
            px[y][x] = GREEN
    return px


def second_picture():
    # A turned frame: the object's rotation, drawn as a diamond.
    px = [[WHITE] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            d = abs(x - 15.5) + abs(y - 15.5)
            if d <= 14:
                px[y][x] = BLACK if d > 12.5 else (DARK_CYAN if (x + y) % 8 < 4 else GREY)
    return px


def demo_picture():
    # 24 x 16: red rises to the right, green downward, a blue stripe marks
    # the top-left quarter and the top-left pixel is white.
    rows = []
    for y in range(16):
        row = []
        for x in range(24):
            blue = 200 if (x < 12 and y < 8) else 40
            row.append((10 * x + 5, 15 * y + 5, blue))
        rows.append(row)
    rows[0][0] = (255, 255, 255)
    return rows


def photo_picture():
    rows = []
    for y in range(32):
        row = []
        for x in range(48):
            sky = y < 20
            r = 60 + 3 * x if sky else 40 + 2 * x
            g = 120 + 2 * y if sky else 140 - y
            b = 230 - 2 * y if sky else 50
            if (x - 36) ** 2 + (y - 8) ** 2 < 25:
                r, g, b = 250, 230, 80
            row.append((r, g, b))
        rows.append(row)
    return rows


if __name__ == "__main__":
    write_bmp(os.path.join(HERE, "icon.bmp"), icon(), PALETTE16, important_colours=16)
    write_bmp(os.path.join(HERE, "picture.bmp"), second_picture(), PALETTE16, important_colours=16)
    os.makedirs(os.path.join(ROOT, "demo"), exist_ok=True)
    write_bmp(os.path.join(ROOT, "demo", "glimmet_picture.bmp"), demo_picture())
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "photo.bmp")
        write_bmp(source, photo_picture())
        subprocess.run(["convert", source, "-quality", "90", "-sampling-factor", "1x1",
                        os.path.join(ROOT, "demo", "glimmet_photo.jpg")], check=True)
