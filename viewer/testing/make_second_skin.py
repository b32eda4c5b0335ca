#!/usr/bin/env python3
"""make_second_skin.py DIR: writes a second skin into DIR (DIR/System with
Param.ini and every skin bitmap), unlike the sample skin in everything it
sets: other title colours, border colour and thickness, caption text, page
and glyphs. The 32-bit lane shows the viewer on it beside the sample skin.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from bmp import write_bmp  # noqa: E402

MAGENTA = (255, 0, 255)
SIZE = 20

SETTINGS = """[SKIN]
Titre=Second skin - 32-bit lane
CTitre1=clMaroon
CTitre2=0x0080FF
CBordure=clTeal
TailleBord=5

[FILE]
DirFile=pages\\accueil.htm
"""


def canvas(size=SIZE):
    return [[MAGENTA] * size for _ in range(size)]


def fill(p, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            p[y][x] = colour


def minimise(colour):
    # A triangle pointing down.
    p = canvas()
    for row in range(6):
        fill(p, 4 + row, 7 + row, SIZE - 5 - row, 7 + row, colour)
    return p


def maximise(colour):
    p = canvas()
    fill(p, 4, 4, SIZE - 5, SIZE - 5, colour)
    fill(p, 6, 8, SIZE - 7, SIZE - 7, MAGENTA)
    return p


def restore(colour):
    p = canvas()
    fill(p, 8, 3, SIZE - 4, SIZE - 9, colour)
    fill(p, 3, 8, SIZE - 9, SIZE - 4, colour)
    fill(p, 5, 11, SIZE - 11, SIZE - 6, MAGENTA)
    return p


def close(colour):
    # A thick cross.
    p = canvas()
    for i in range(4, SIZE - 4):
        for d in (-1, 0, 1):
            if 4 <= i + d < SIZE - 4:
                p[i][i + d] = colour
                p[i][SIZE - 1 - i - d] = colour
    return p


def icon():
    p = canvas(24)
    for y in range(24):
        for x in range(24):
            if (x - 11.5) ** 2 + (y - 11.5) ** 2 <= 100:
                p[y][x] = (40, 170, 90) if x < 12 else (250, 220, 60)
    return p


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_second_skin.py DIR")
    system = os.path.join(sys.argv[1], "System")
    os.makedirs(system, exist_ok=True)
    with open(os.path.join(system, "Param.ini"), "w", newline="\r\n") as ini:
        ini.write(SETTINGS)
    off, on, quit_on = (20, 20, 20), (0, 90, 255), (200, 0, 0)
    glyphs = {
        "Red_OFF.bmp": minimise(off), "Red_On.bmp": minimise(on),
        "AgrandMAX_OFF.bmp": maximise(off), "AgrandMAX_On.bmp": maximise(on),
        "Agrand_OFF.bmp": restore(off), "Agrand_On.bmp": restore(on),
        "Quit_OFF.bmp": close(off), "Quit_ON.bmp": close(quit_on),
        "AppTitre.bmp": icon(),
    }
    for name, pixels in glyphs.items():
        write_bmp(os.path.join(system, name), pixels)


if __name__ == "__main__":
    main()
