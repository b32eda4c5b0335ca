"""Writes uncompressed Windows bitmaps, for the scripts that make the
bitmaps kept in the tree (icons, masks, skins, test pictures)."""
import struct


def write_bmp(path, rows, palette=None, important_colours=0, pixels_per_metre=2835):
    """rows: the picture from the top, one list per row.

    Without a palette each pixel is an (r, g, b) triple, written in 24 bits.
    With a palette each pixel is an index into it: up to 16 (r, g, b)
    colours are written in 4 bits, up to 256 in 8 bits; important_colours
    goes to the header as given. Rows are stored bottom-up and padded to
    whole 32-bit words."""
    height, width = len(rows), len(rows[0])
    if palette is None:
        bits, colour_table, data = 24, b"", _rows_24(rows, width)
    else:
        if len(palette) > 256:
            raise ValueError("a palette holds at most 256 colours")
        bits = 4 if len(palette) <= 16 else 8
        data = _rows_4(rows, width) if bits == 4 else _rows_8(rows, width)
        colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    colours_used = len(palette) if palette else 0
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), pixels_per_metre, pixels_per_metre,
                       colours_used, important_colours)
    offset = 14 + len(info) + len(colour_table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + colour_table + bytes(data))


def _row_bytes(width, bits):
    return (width * bits + 31) // 32 * 4


def _rows_24(rows, width):
    data = bytearray()
    for row in reversed(rows):
        line = bytearray(_row_bytes(width, 24))
        for x, (r, g, b) in enumerate(row):
            line[3 * x:3 * x + 3] = bytes((b, g, r))
        data += line
    return data


def _rows_4(rows, width):
    data = bytearray()
    for row in reversed(rows):
        line = bytearray(_row_bytes(width, 4))
        for x, index in enumerate(row):
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        data += line
    return data


def _rows_8(rows, width):
    data = bytearray()
    for row in reversed(rows):
        line = bytearray(_row_bytes(width, 8))
        line[:width] = bytes(row)
        data += line
    return data
