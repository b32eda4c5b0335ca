"""Reads the resources of a built plug-in (32- or 64-bit PE file) with a small
reader of its own, for the scripts that check what the host and the editor
will read from it: strings, menus walked with their submenus, dialog
templates, bitmaps."""
import struct
import sys

RT_BITMAP, RT_MENU, RT_DIALOG, RT_STRING, RT_RCDATA = 2, 4, 5, 6, 10

WS_POPUP, WS_CAPTION, DS_MODALFRAME, DS_SETFONT = 0x80000000, 0x00C00000, 0x80, 0x40
BUTTON, EDIT, STATIC = 0x80, 0x81, 0x82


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


def check_strings(res, expected, only_these=True):
    """Problems with the string table: each expected text (None: the string
    must be absent) and, when only_these, no others."""
    problems = []
    found = strings(res.get(RT_STRING, {}))
    for number, text in expected.items():
        if found.get(number) != text:
            problems.append("string %d is %r, not %r" % (number, found.get(number), text))
    for number in sorted(set(found) - set(expected)) if only_these else []:
        problems.append("string %d (%r) should not be there" % (number, found[number]))
    return problems


def check_dialog(res, number, box, caption, font, expected_controls):
    """Problems with a dialog: a modal popup with a caption at `box` (x, y,
    cx, cy), its caption and font, and its controls in order, each (class,
    id, text, x, y, cx, cy) with None where any id or text is fine. Returns
    (problems, controls read) so a caller can check styles too."""
    if number not in res.get(RT_DIALOG, {}):
        return ["dialog %d is missing" % number], []
    problems = []
    style, found_box, found_caption, found_font, controls = dialog(res[RT_DIALOG][number])
    for flag, name in ((WS_POPUP, "popup"), (WS_CAPTION, "caption"), (DS_MODALFRAME, "modal frame")):
        if not style & flag:
            problems.append("dialog %d is not a %s window" % (number, name))
    if found_box != box:
        problems.append("dialog %d lies at %r" % (number, found_box))
    if found_caption != caption:
        problems.append("dialog %d caption %r" % (number, found_caption))
    if found_font != font:
        problems.append("dialog %d font %r" % (number, found_font))
    if len(controls) != len(expected_controls):
        problems.append("dialog %d has %d controls" % (number, len(controls)))
    for got, want in zip(controls, expected_controls):
        klass, control, title, geometry = got[0], got[1], got[2], got[3:7]
        if klass != want[0] or (want[1] is not None and control != want[1]) or \
                (want[2] is not None and title != want[2]) or geometry != tuple(want[3:7]):
            problems.append("dialog %d control %r, not %r" % (number, got[:7], want))
    return problems, controls


def check_bitmap(res, number, width, height, bits, size):
    """Problems with a bitmap: its 40-byte header, size, depth and bytes."""
    bitmap = res.get(RT_BITMAP, {}).get(number)
    if bitmap is None:
        return ["bitmap %d is missing" % number]
    header, found_width, found_height, _, found_bits = struct.unpack_from("<IiiHH", bitmap, 0)
    if (header, found_width, found_height, found_bits, len(bitmap)) != (40, width, height, bits, size):
        return ["bitmap %d: header %d, %d x %d, %d bits, %d bytes" %
                (number, header, found_width, found_height, found_bits, len(bitmap))]
    return []


def check_resource_names(res, expected):
    """Problems with the numbers of each kind of resource in `expected`."""
    return ["resources of type %d: %r" % (kind, sorted(names))
            for kind, names in res.items() if kind in expected and set(names) != expected[kind]]


def report(path, problems):
    """Prints the problems; the exit status of a check script."""
    for problem in problems:
        print("check_resources: %s: %s" % (path, problem), file=sys.stderr)
    return 1 if problems else 0


def run(check, usage):
    """The main of a check script: check(path) on its one argument; the
    exit status."""
    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        return 2
    path = sys.argv[1]
    return report(path, check(path))
