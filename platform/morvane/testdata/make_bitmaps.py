#!/usr/bin/env python3
"""Writes the test bitmaps of the Morvane tests (run once; the files are kept).

pattern.bmp: 4 x 3 pixels, 24 bits, bottom-up; pixel (x, y) has red x * 60,
green y * 80 and blue 200, but (0, 0) is black.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from bmp import write_bmp  # noqa: E402


def pattern_colour(x, y):
    return (0, 0, 0) if (x, y) == (0, 0) else (x * 60, y * 80, 200)


if __name__ == '__main__':
    rows = [[pattern_colour(x, y) for x in range(4)] for y in range(3)]
    write_bmp(os.path.join(HERE, 'pattern.bmp'), rows, pixels_per_metre=0)
