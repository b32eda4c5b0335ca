#!/usr/bin/env python3
"""Writes the pictures the guide's scenes load beside this script: a small
landscape whose orientation shows at a glance (the house on the left, the sun
in the top right corner), for the Glimmet object; a checkerboard to lay behind
semi-transparent pictures and transparent papers; a badge on a white ground
for the first-pixel transparent colour; and JPEG files of the landscape that
show which ones the object reads (an ordinary one, one whose first marker is
not an application marker, a CMYK one, and one whose EXIF data asks for a
quarter turn). Run it again after changing a picture here; the files are kept
in the tree. The JPEG files are encoded by ImageMagick's convert.
"""
import math
import os
import struct
import subprocess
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


def badge(width=40, height=30):
    """A yellow disc with a black ring on white: the white top-left pixel is
    the colour that "First pixel color" makes transparent."""
    white, black, yellow = (255, 255, 255), (0, 0, 0), (250, 205, 40)
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            distance = math.hypot(x - 19.5, y - 14.5)
            row.append(yellow if distance < 9 else black if distance < 12 else white)
        rows.append(row)
    return rows


def segments(data):
    """The marker segments of a JPEG file after its start marker, up to the
    start of the scan: (marker, whole segment bytes)."""
    at, found = 2, []
    while data[at] == 0xFF and data[at + 1] != 0xDA:
        length = struct.unpack(">H", data[at + 2:at + 4])[0]
        found.append((data[at + 1], data[at:at + 2 + length]))
        at += 2 + length
    return found, data[at:]


def without_application_markers(data):
    """The same picture with its APPn segments taken out: its first marker is
    then the quantization table (0xFF 0xDB), which most decoders accept."""
    found, rest = segments(data)
    return data[:2] + b"".join(body for marker, body in found if not 0xE0 <= marker <= 0xEF) + rest


def with_exif_orientation(data, orientation):
    """The same picture with an EXIF segment holding only an orientation tag,
    in place of its JFIF segment (as a camera writes it)."""
    tiff = b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", 1)
    tiff += struct.pack("<HHIHH", 0x0112, 3, 1, orientation, 0) + struct.pack("<I", 0)
    exif = b"Exif\x00\x00" + tiff
    found, rest = segments(data)
    kept = b"".join(body for marker, body in found if marker != 0xE0)
    return data[:2] + b"\xFF\xE1" + struct.pack(">H", len(exif) + 2) + exif + kept + rest


def encode_jpeg(bmp, *options):
    return subprocess.run(["convert", bmp, "-strip", "-quality", "90", *options, "jpg:-"], check=True,
                          stdout=subprocess.PIPE).stdout


if __name__ == "__main__":
    write_bmp(os.path.join(HERE, "landscape.bmp"), landscape())
    write_bmp(os.path.join(HERE, "checkerboard.bmp"), checkerboard())
    write_bmp(os.path.join(HERE, "badge.bmp"), badge())
    photo = encode_jpeg(os.path.join(HERE, "landscape.bmp"))
    pictures = {
        "landscape.jpg": photo,
        "no_app_marker.jpg": without_application_markers(photo),
        "cmyk.jpg": encode_jpeg(os.path.join(HERE, "landscape.bmp"), "-colorspace", "CMYK"),
        "turned_by_exif.jpg": with_exif_orientation(photo, 6),
    }
    for name, data in pictures.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
