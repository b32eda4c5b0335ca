#!/usr/bin/env python3
"""Writes the sample skin's bitmaps beside this script (24-bit BMP files).

Each glyph is drawn on magenta, the colour the viewer leaves out (it takes the
bottom-left pixel as the see-through colour). Run it again after changing a
picture here; the bitmaps are kept in the tree.
"""
import os
import struct

MAGENTA = (255, 0, 255)
HERE = os.path.dirname(os.path.abspath(__file__))


def write_bmp(name, pixels):
    """pixels: rows from the top, each a list of (r, g, b)."""
    height = len(pixels)
    width = len(pixels[0])
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(pixels):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (row_size - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(header + info + data)


def canvas(size=18):
    return [[MAGENTA] * size for _ in range(size)]


def rect(p, x0, y0, x1, y1, colour, fill=False):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if fill or x in (x0, x1) or y in (y0, y1):
                p[y][x] = colour


def cross(p, colour, margin=4):
    n = len(p)
    for i in range(margin, n - margin):
        for d in (0, 1):
            if i + d < n - margin:
                p[i][i + d] = colour
                p[i][n - 1 - i - d] = colour


def minimise(colour):
    p = canvas()
    rect(p, 4, 11, 13, 12, colour, fill=True)
    return p


def maximise(colour):
    p = canvas()
    rect(p, 4, 4, 13, 13, colour)
    rect(p, 4, 5, 13, 5, colour, fill=True)
    return p


def restore(colour):
    p = canvas()
    rect(p, 7, 3, 14, 10, colour)
    rect(p, 3, 7, 10, 14, colour)
    rect(p, 4, 8, 9, 13, MAGENTA, fill=True)
    rect(p, 3, 8, 10, 8, colour, fill=True)
    return p


def close(colour):
    p = canvas()
    cross(p, colour)
    return p


def icon():
    p = canvas(16)
    rect(p, 2, 1, 12, 14, (250, 250, 250), fill=True)
    rect(p, 2, 1, 12, 14, (40, 60, 120))
    for y in (4, 7, 10):
        rect(p, 4, y, 10, y, (60, 130, 220), fill=True)
    rect(p, 9, 9, 14, 14, (230, 150, 30), fill=True)
    return p


OFF = (235, 235, 235)
ON = (255, 215, 90)
QUIT_ON = (255, 90, 80)

write_bmp("Red_OFF.bmp", minimise(OFF))
write_bmp("Red_On.bmp", minimise(ON))
write_bmp("AgrandMAX_OFF.bmp", maximise(OFF))
write_bmp("AgrandMAX_On.bmp", maximise(ON))
write_bmp("Agrand_OFF.bmp", restore(OFF))
write_bmp("Agrand_On.bmp", restore(ON))
write_bmp("Quit_OFF.bmp", close(OFF))
write_bmp("Quit_ON.bmp", close(QUIT_ON))
write_bmp("AppTitre.bmp", icon())
