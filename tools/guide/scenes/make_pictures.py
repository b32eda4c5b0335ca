#!/usr/bin/env python3
"""Writes the pictures the guide's scenes load (24-bit BMP files) beside this
script: a small landscape whose orientation shows at a glance (the house on
the left, the sun in the top right corner), for the Glimmet object, and a
checkerboard to lay behind semi-transparent pictures and transparent papers.
Run it again after changing a picture here; the bitmaps are kept in the tree.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from bmp import write_bmp  # noqa: E402


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def landscape(width=64, height=48):
    sky_top, sky_bottom = (70, 130, 220), (205, 228, 250)
    ground, wall, door, roof, sun = (70, 150, 60), (235, 205, 150), (120, 70, 40), (190, 45, 40), (250, 205, 40)
    window = (120, 190, 235)
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            colour = mix(sky_top, sky_bottom, y / 35)
            # The ground line rises into a hill on the right.
            if y >= 37 - 5 * math.exp(-((x - 44) / 9) ** 2):
                colour = ground
            if (x - 51) ** 2 + (y - 11) ** 2 <= 36:
                colour = sun
            if 8 <= x <= 25 and 24 <= y <= 37:
                colour = door if 15 <= x <= 18 and y >= 30 else wall
                if 20 <= x <= 23 and 27 <= y <= 30:
                    colour = window
            # The roof: a triangle from (5, 24) and (28, 24) up to (16, 13).
            if 13 <= y <= 24 and abs(x - 16.5) <= (y - 13) * 1.05 + 0.5:
                colour = roof
            row.append(colour)
        rows.append(row)
    return rows


def checkerboard(width=160, height=96, square=8):
    light, dark = (236, 236, 236), (168, 168, 176)
    return [[light if (x // square + y // square) % 2 == 0 else dark for x in range(width)] for y in range(height)]


if __name__ == "__main__":
    write_bmp(os.path.join(HERE, "landscape.bmp"), landscape())
    write_bmp(os.path.join(HERE, "checkerboard.bmp"), checkerboard())
