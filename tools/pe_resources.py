"""Reads the resources of a built plug-in (32- or 64-bit PE file) with a small
reader of its own and checks them against what an object's resource script
must give, written down in that object's expectations file (read by
tools/check-resources): strings, menus walked with their submenus, the
setup dialog control by control, bitmaps, data resources."""
import os
import struct
from collections import namedtuple

RT_BITMAP, RT_MENU, RT_DIALOG, RT_STRING, RT_RCDATA = 2, 4, 5, 6, 10

# The style bits every window has, named as in the resource scripts (for
# messages); the low 16 bits belong to the window's class, and a dialog's to
# the dialog manager.
WINDOW_STYLE_NAMES = {
    0x80000000: "WS_POPUP", 0x40000000: "WS_CHILD", 0x10000000: "WS_VISIBLE", 0x08000000: "WS_DISABLED",
    0x00800000: "WS_BORDER", 0x00400000: "WS_DLGFRAME", 0x00200000: "WS_VSCROLL", 0x00100000: "WS_HSCROLL",
    0x00080000: "WS_SYSMENU", 0x00040000: "WS_THICKFRAME", 0x00020000: "WS_GROUP", 0x00010000: "WS_TABSTOP",
}
DIALOG_STYLE_NAMES = {**WINDOW_STYLE_NAMES, 0x80: "DS_MODALFRAME", 0x40: "DS_SETFONT"}
WS_POPUP, WS_CHILD, WS_VISIBLE = 0x80000000, 0x40000000, 0x10000000
WS_CAPTION = 0x00C00000  # a title bar: WS_BORDER | WS_DLGFRAME
WS_BORDER, WS_GROUP, WS_TABSTOP = 0x00800000, 0x00020000, 0x00010000
DS_MODALFRAME, DS_SETFONT = 0x80, 0x40
BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX, BS_GROUPBOX, BS_AUTORADIOBUTTON = 0x0, 0x1, 0x3, 0x7, 0x9
ES_AUTOHSCROLL, SS_LEFT = 0x80, 0x0
BUTTON, EDIT, STATIC = 0x80, 0x81, 0x82
CLASS_NAMES = {BUTTON: "button", EDIT: "edit", STATIC: "static"}


class Kind(namedtuple("Kind", "name window_class style")):
    """A kind of control: its window class and its whole style word, as the
    resource compiler writes the statement that makes it. `kind | FLAG` is
    the same kind with a flag more."""

    def __or__(self, flags):
        return Kind(self.name, self.window_class, self.style | flags)


_CHILD = WS_CHILD | WS_VISIBLE
DEFAULT_PUSH_BUTTON = Kind("default push button", BUTTON, _CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON)
PUSH_BUTTON = Kind("push button", BUTTON, _CHILD | WS_TABSTOP | BS_PUSHBUTTON)
GROUP_BOX = Kind("group box", BUTTON, _CHILD | BS_GROUPBOX)
CHECK_BOX = Kind("check box", BUTTON, _CHILD | WS_TABSTOP | BS_AUTOCHECKBOX)
RADIO_BUTTON = Kind("radio button", BUTTON, _CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON)
STATIC_TEXT = Kind("static text", STATIC, _CHILD | WS_GROUP | SS_LEFT)
EDIT_FIELD = Kind("edit field", EDIT, _CHILD | WS_BORDER | WS_TABSTOP)

# A control as the dialog template holds it: `text` None where any text is
# fine; `at` and `size` in dialog units.
Control = namedtuple("Control", "id kind text at size")
# A dialog: its position and size in dialog units, its whole style (without
# DS_SETFONT, which a font brings), caption, font (points, face) and
# controls in order.
Dialog = namedtuple("Dialog", "number at size style caption font controls")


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


def read_menus(path):
    """A menus file ({object}/testing/menus.txt): {resource number: lines}.
    A header line "menu NAME RESOURCE", then the items under the menu's one
    top-level popup as menu_lines gives them; "#" starts a comment line."""
    menus, lines = {}, None
    for line in open(path).read().splitlines():
        if line.startswith("#") or not line:
            continue
        if line.startswith("menu "):
            lines = menus.setdefault(int(line.split()[2]), [])
        else:
            lines.append(line)
    return menus


def style_text(style, names):
    """A style word as the names of its flags, then in hex what no name covers."""
    named = [name for bit, name in sorted(names.items(), reverse=True) if style & bit]
    rest = style & ~sum(names)
    return " | ".join(named + (["0x%x" % rest] if rest or not named else []))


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


def check_menus(res, expected):
    """Problems with the menus: {number: lines as menu_lines walks them}."""
    problems = []
    for number, lines in expected.items():
        if number not in res.get(RT_MENU, {}):
            problems.append("menu %d is missing" % number)
        elif menu_lines(res[RT_MENU][number]) != lines:
            problems.append("menu %d walks as %r" % (number, menu_lines(res[RT_MENU][number])))
    return problems


def check_dialog(res, expected):
    """Problems with a dialog against a Dialog: its whole style, position,
    size, caption and font, then each control's class, id, text, position,
    size and whole style, in order."""
    number = expected.number
    if number not in res.get(RT_DIALOG, {}):
        return ["dialog %d is missing" % number]
    problems = []
    style, box, caption, font, controls = dialog(res[RT_DIALOG][number])
    want_style = expected.style | (DS_SETFONT if expected.font else 0)
    if style != want_style:
        problems.append("dialog %d style is %s, not %s" % (number, style_text(style, DIALOG_STYLE_NAMES),
                                                             style_text(want_style, DIALOG_STYLE_NAMES)))
    if box != tuple(expected.at) + tuple(expected.size):
        problems.append("dialog %d lies at %r, size %r, not %r, %r" % (number, box[:2], box[2:], expected.at,
                                                                     expected.size))
    if caption != expected.caption:
        problems.append("dialog %d caption %r" % (number, caption))
    if font != expected.font:
        problems.append("dialog %d font %r" % (number, font))
    if len(controls) != len(expected.controls):
        problems.append("dialog %d has %d controls, not %d" % (number, len(controls), len(expected.controls)))
    for k, (got, want) in enumerate(zip(controls, expected.controls)):
        window_class, control, text, geometry, control_style = got[0], got[1], got[2], got[3:7], got[7]
        what = "dialog %d control %d (%r)" % (number, k + 1, want.text if want.text is not None else text)
        if window_class != want.kind.window_class:
            problems.append("%s is of class %s, not %s (a %s)" % (what, CLASS_NAMES.get(window_class, window_class),
                                                                 CLASS_NAMES[want.kind.window_class], want.kind.name))
        if control != want.id & 0xFFFF:
            problems.append("%s has id %d, not %d" % (what, control, want.id & 0xFFFF))
        if want.text is not None and text != want.text:
            problems.append("%s reads %r" % (what, text))
        if geometry != tuple(want.at) + tuple(want.size):
            problems.append("%s lies at %r, size %r, not %r, %r" % (what, geometry[:2], geometry[2:], want.at,
                                                                   want.size))
        if control_style != want.kind.style:
            problems.append("%s has style %s, not %s (a %s)" % (what, style_text(control_style, WINDOW_STYLE_NAMES),
                                                              style_text(want.kind.style, WINDOW_STYLE_NAMES),
                                                              want.kind.name))
    return problems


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


def check_data(res, expected):
    """Problems with the data resources: {number: byte count}."""
    problems = []
    for number, size in expected.items():
        data = res.get(RT_RCDATA, {}).get(number)
        if data is None or len(data) != size:
            problems.append("data resource %d is %r, not %d bytes" % (number, data, size))
    return problems


def check_resource_names(res, expected):
    """Problems with the numbers of each kind of resource in `expected`."""
    return ["resources of type %d: %r" % (kind, sorted(names))
            for kind, names in sorted(res.items()) if kind in expected and set(names) != expected[kind]]


def check(path, expected):
    """Every problem of the plug-in at `path` against an expectations module
    (STRINGS, ONLY_THESE_STRINGS, MENUS, DIALOG, BITMAPS, DATA, RESOURCES)."""
    res = Pe(open(path, "rb").read()).resources
    problems = check_strings(res, expected.STRINGS, expected.ONLY_THESE_STRINGS)
    problems += check_menus(res, expected.MENUS)
    problems += check_dialog(res, expected.DIALOG)
    for number, (width, height, bits, size) in sorted(expected.BITMAPS.items()):
        problems += check_bitmap(res, number, width, height, bits, size)
    problems += check_data(res, expected.DATA)
    return problems + check_resource_names(res, expected.RESOURCES)


def beside(script, name):
    """The path of `name` in the folder of the file `script` (__file__)."""
    return os.path.join(os.path.dirname(os.path.abspath(script)), name)
