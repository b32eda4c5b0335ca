#!/usr/bin/env python3
"""check_resources.py DLL

Reads the resources of a built sort.dll (32- or 64-bit) with a small PE
reader of its own and checks them against what the host and the editor read:
strings 1 to 4 and 128 (and no 129 to 132), every display string and title,
menus 20000 to 20002 walked with their submenus, dialog 20003 with its
geometry, bitmaps 400 and 401 (32 x 32, 16 colours, 616 bytes each) and data
resource 200 (4 bytes). Prints what differs and exits 1; exits 0 when all
holds."""
import struct
import sys

RT_BITMAP, RT_MENU, RT_DIALOG, RT_STRING, RT_RCDATA = 2, 4, 5, 6, 10

STRINGS = {
    1: "XQ9",
    2: "Sort object",
    3: "Create a new Sort object",
    4: " %s : Sort object",
    128: "Sort object",
    5000: "11%s: Value number %s %s",
    5001: "Array in one-based",
    5002: "11%s: Sorted value number %s %s",
    5003: "Array in one-based",
    5004: "11%s: Address value number %s %s",
    5005: "Array in one-based",
    5006: "10%s: Array has been sorted",
    5007: "01Set %s to %s",
    5008: "Array in one-based",
    5009: "01Sort array increasing from %s to %s",
    5010: "From... (One-based)",
    5011: "To...",
    5012: "01Resize array to %s",
    5013: "Resize to...",
    5014: "00Clear arrays",
    5015: "01Add to %s with %s",
    5016: "Array in one-based",
    5017: "01Sub from %s with %s",
    5018: "Array in one-based",
    5019: "01Sort array decreasing from %s to %s",
    5020: "From... (One-based)",
    5021: "To...",
    5022: "GetValue(",
    5023: "GetSort(",
    5024: "GetAddress(",
    5025: "ArraySize(",
    5026: "FindUnsorted(",
    5027: "FindSorted(",
    5028: "FindIndex(",
    5029: "NoItems(",
}

# Each menu's items under its one top-level popup: depth in spaces, then
# "ID text", "popup text" or "separator".
MENUS = {
    20000: [
        "popup Change values",
        " 25000 Set value",
        " 25020 Add value",
        " 25025 Sub value",
        " 25015 Clear arrays",
        "popup Change array",
        " 25005 Sort array increasing order",
        " 25030 Sort array decreasing order",
        " 25010 Resize array",
    ],
    20001: [
        "26000 Compare to unsorted array",
        "26005 Compare to sorted array",
        "26010 Compare to sorted address array",
        "separator",
        "26015 Array has been sorted",
    ],
    20002: [
        "27020 Get arraysize",
        "27040 Number of sorted items",
        "separator",
        "popup Get value",
        " 27000 Get value from unsorted array",
        " 27005 Get value from sorted array",
        " 27015 Get value from address array",
        "popup Find value",
        " 27025 Find value in unsorted array",
        " 27030 Find value in sorted array",
        " 27035 Find value in address array",
    ],
}

WS_POPUP, WS_CAPTION, DS_MODALFRAME, DS_SETFONT = 0x80000000, 0x00C00000, 0x80, 0x40
BUTTON, EDIT, STATIC = 0x80, 0x81, 0x82
BS_DEFPUSHBUTTON, BS_GROUPBOX, ES_AUTOHSCROLL = 0x1, 0x7, 0x80

# (class, id, text, x, y, cx, cy), in order; id None where any is fine.
DIALOG_CONTROLS = [
    (BUTTON, 1, "OK", 14, 67, 50, 14),
    (BUTTON, 2, "Cancel", 78, 67, 50, 14),
    (BUTTON, None, "", 5, 2, 132, 61),
    (STATIC, None, "Sort object v1.0", 15, 11, 51, 8),
    (STATIC, None, "Arraysize", 15, 30, 31, 10),
    (EDIT, 1001, "", 55, 27, 66, 14),
    (STATIC, None, None, 15, 48, 65, 8),  # the maker's notice: any text
]


class Pe:
    """The resource tree of a PE file: {type: {name: bytes}} (first language)."""

    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        directories = optional + (96 if magic == 0x10B else 112)
        self.resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
        self.sections = []
        table = optional + optional_size
        for k in range(sections):
            size, rva, raw_size, raw = struct.unpack_from("<IIII", data, table + 40 * k + 8)
            self.sections.append((rva, max(size, raw_size), raw))
        self.resources = self._tree()

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("address 0x%x outside every section" % rva)

    def _entries(self, directory):
        base = self.offset(self.resource_rva)
        named, numbered = struct.unpack_from("<12xHH", self.data, base + directory)
        for k in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * k)
            if name & 0x80000000:
                length = struct.unpack_from("<H", self.data, base + (name & 0x7FFFFFFF))[0]
                start = base + (name & 0x7FFFFFFF) + 2
                name = self.data[start:start + 2 * length].decode("utf-16-le")
            yield name, target

    def _tree(self):
        tree = {}
        for kind, names in self._entries(0):
            tree[kind] = {}
            for name, languages in self._entries(names & 0x7FFFFFFF):
                _, leaf = next(self._entries(languages & 0x7FFFFFFF))
                rva, size = struct.unpack_from("<II", self.data, self.offset(self.resource_rva) + leaf)
                start = self.offset(rva)
                tree[kind][name] = self.data[start:start + size]
        return tree


def strings(blocks):
    found = {}
    for block, data in blocks.items():
        at = 0
        for k in range(16):
            length = struct.unpack_from("<H", data, at)[0]
            if length:
                found[(block - 1) * 16 + k] = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            at += 2 + 2 * length
    return found


def text_at(data, at):
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le"), end + 2


def menu_lines(data):
    """Walks a standard menu template; returns the top popup's items."""
    lines = []
    at = 4  # version and header size
    depth = -1
    ends = []  # for each open popup: does it end the level above too
    while at < len(data):
        flags = struct.unpack_from("<H", data, at)[0]
        at += 2
        popup, last = flags & 0x10, flags & 0x80
        if not popup:
            item = struct.unpack_from("<H", data, at)[0]
            at += 2
        text, at = text_at(data, at)
        indent = " " * max(depth, 0)
        if popup:
            if depth >= 0:
                lines.append(indent + "popup " + text)
            ends.append(last)
            depth += 1
            continue
        lines.append(indent + ("separator" if item == 0 and not text else "%d %s" % (item, text)))
        if last:
            while True:
                depth -= 1
                if not ends or not ends.pop():
                    break
        if depth < 0:
            break
    return lines


def dialog(data):
    style, _, count, x, y, cx, cy = struct.unpack_from("<IIHhhhh", data, 0)
    at = 18
    parts = []
    for _ in range(3):  # menu, class, caption
        if data[at:at + 2] == b"\xff\xff":
            parts.append(struct.unpack_from("<H", data, at + 2)[0])
            at += 4
        else:
            text, at = text_at(data, at)
            parts.append(text)
    font = None
    if style & DS_SETFONT:
        size = struct.unpack_from("<H", data, at)[0]
        name, at = text_at(data, at + 2)
        font = (size, name)
    controls = []
    for _ in range(count):
        at = (at + 3) & ~3
        c_style, _, c_x, c_y, c_cx, c_cy, c_id = struct.unpack_from("<IIhhhhH", data, at)
        at += 18
        klass = struct.unpack_from("<H", data, at + 2)[0] if data[at:at + 2] == b"\xff\xff" else None
        at = at + 4 if klass is not None else text_at(data, at)[1]
        if data[at:at + 2] == b"\xff\xff":
            title, at = "", at + 4
        else:
            title, at = text_at(data, at)
        extra = struct.unpack_from("<H", data, at)[0]
        at += 2 + extra
        controls.append((klass, c_id, title, c_x, c_y, c_cx, c_cy, c_style))
    return style, (x, y, cx, cy), parts[2], font, controls


def check(path):
    problems = []
    pe = Pe(open(path, "rb").read())
    res = pe.resources

    found = strings(res.get(RT_STRING, {}))
    for number, text in STRINGS.items():
        if found.get(number) != text:
            problems.append("string %d is %r, not %r" % (number, found.get(number), text))
    for number in sorted(set(found) - set(STRINGS)):
        problems.append("string %d (%r) should not be there" % (number, found[number]))

    for number, lines in MENUS.items():
        if number not in res.get(RT_MENU, {}):
            problems.append("menu %d is missing" % number)
        elif menu_lines(res[RT_MENU][number]) != lines:
            problems.append("menu %d walks as %r" % (number, menu_lines(res[RT_MENU][number])))

    if 20003 not in res.get(RT_DIALOG, {}):
        problems.append("dialog 20003 is missing")
    else:
        style, box, caption, font, controls = dialog(res[RT_DIALOG][20003])
        for flag, name in ((WS_POPUP, "popup"), (WS_CAPTION, "caption"), (DS_MODALFRAME, "modal frame")):
            if not style & flag:
                problems.append("dialog 20003 is not a %s window" % name)
        if box != (0, 4, 142, 86):
            problems.append("dialog 20003 lies at %r" % (box,))
        if caption != "Sort object v1.0":
            problems.append("dialog caption %r" % caption)
        if font != (8, "Helv"):
            problems.append("dialog font %r" % (font,))
        if len(controls) != len(DIALOG_CONTROLS):
            problems.append("dialog has %d controls" % len(controls))
        for got, want in zip(controls, DIALOG_CONTROLS):
            klass, number, title, geometry = got[0], got[1], got[2], got[3:7]
            if klass != want[0] or (want[1] is not None and number != want[1]) or \
                    (want[2] is not None and title != want[2]) or geometry != want[3:7]:
                problems.append("dialog control %r, not %r" % (got[:7], want))
        kinds = [c[7] & 0xF for c in controls]
        if kinds[0] != BS_DEFPUSHBUTTON or kinds[2] != BS_GROUPBOX or not controls[5][7] & ES_AUTOHSCROLL:
            problems.append("dialog control styles %r" % [hex(c[7]) for c in controls])

    for number in (400, 401):
        bitmap = res.get(RT_BITMAP, {}).get(number)
        if bitmap is None:
            problems.append("bitmap %d is missing" % number)
            continue
        size, width, height, _, bits = struct.unpack_from("<IiiHH", bitmap, 0)
        if (size, width, height, bits, len(bitmap)) != (40, 32, 32, 4, 616):
            problems.append("bitmap %d: header %d, %d x %d, %d bits, %d bytes" %
                            (number, size, width, height, bits, len(bitmap)))

    data = res.get(RT_RCDATA, {}).get(200)
    if data is None or len(data) != 4:
        problems.append("data resource 200 is %r" % (data,))

    kinds = {RT_BITMAP: {400, 401}, RT_MENU: {20000, 20001, 20002}, RT_DIALOG: {20003}, RT_RCDATA: {200}}
    for kind, names in res.items():
        if kind in kinds and set(names) != kinds[kind]:
            problems.append("resources of type %d: %r" % (kind, sorted(names)))
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = check(sys.argv[1])
    for problem in problems:
        print("check_resources: %s: %s" % (sys.argv[1], problem), file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
