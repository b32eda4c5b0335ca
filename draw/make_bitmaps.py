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
import struct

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


def write_24bit(path, rows):
    colours = {".": WHITE, "#": BLACK, "s": SOFT}
    width, height = len(rows[0]), len(rows)
    row_bytes = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for mark in row:
            r, g, b = colours[mark]
            line += bytes((b, g, r))
        line += bytes(row_bytes - len(line))
        data += line
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + bytes(data))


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


def write_16_colours(path, pixels):
    data = bytearray()
    for row in reversed(pixels):  # bottom-up
        for x in range(0, SIZE, 2):
            data.append(row[x] << 4 | row[x + 1])
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + palette + bytes(data))


write_24bit("brush_mask.bmp", BRUSH)
write_24bit("eraser_mask.bmp", eraser_rows())
write_16_colours("icon.bmp", sheet(P_RED))
write_16_colours("picture.bmp", sheet(P_BLUE))
