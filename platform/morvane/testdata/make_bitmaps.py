#!/usr/bin/env python3
"""Writes the test bitmaps of the Morvane tests (run once; the files are kept).

pattern.bmp: 4 x 3 pixels, 24 bits, bottom-up; pixel (x, y) has red x * 60,
green y * 80 and blue 200, but (0, 0) is black.
"""
import os
import struct


def pattern_colour(x, y):
    return (0, 0, 0) if (x, y) == (0, 0) else (x * 60, y * 80, 200)


def write_bmp(path, width, height, colour):
    row = (3 * width + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(height)):
        line = bytearray()
        for x in range(width):
            r, g, b = colour(x, y)
            line += bytes((b, g, r))
        pixels += line + bytes(row - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    file_header = struct.pack('<2sIHHI', b'BM', 14 + len(header) + len(pixels), 0, 0, 14 + len(header))
    with open(path, 'wb') as f:
        f.write(file_header + header + pixels)


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    write_bmp(os.path.join(here, 'pattern.bmp'), 4, 3, pattern_colour)
