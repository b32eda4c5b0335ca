#!/usr/bin/env python3
"""Writes the sample skin's bitmaps beside this script (24-bit BMP files).

Each glyph is drawn on magenta, the colour the viewer leaves out (it takes the
bottom-left pixel as the see-through colour). Run it again after changing a
picture here; the bitmaps are kept in the tree.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from bmp import write_bmp  # noqa: E402

MAGENTA = (255, 0, 255)


def write_skin_bmp(name, pixels):
    write_bmp(os.path.join(HERE, name), pixels)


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

write_skin_bmp("Red_OFF.bmp", minimise(OFF))
write_skin_bmp("Red_On.bmp", minimise(ON))
write_skin_bmp("AgrandMAX_OFF.bmp", maximise(OFF))
write_skin_bmp("AgrandMAX_On.bmp", maximise(ON))
write_skin_bmp("Agrand_OFF.bmp", restore(OFF))
write_skin_bmp("Agrand_On.bmp", restore(ON))
write_skin_bmp("Quit_OFF.bmp", close(OFF))
write_skin_bmp("Quit_ON.bmp", close(QUIT_ON))
write_skin_bmp("AppTitre.bmp", icon())
