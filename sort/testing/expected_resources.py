#!/usr/bin/env python3
"""check_resources.py DLL

Reads the resources of a built sort.dll (32- or 64-bit) with a small PE
reader of its own and checks them against what the host and the editor read:
strings 1 to 4 and 128 (and no 129 to 132), every display string and title,
menus 20000 to 20002 walked with their submenus, dialog 20003 with its
geometry, bitmaps 400 and 401 (32 x 32, 16 colours, 616 bytes each) and data
resource 200 (4 bytes). Prints what differs and exits 1; exits 0 when all
holds."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from pe_resources import (BUTTON, EDIT, RT_BITMAP, RT_DIALOG, RT_MENU, RT_RCDATA, STATIC, Pe,  # noqa: E402
                          check_bitmap, check_dialog, check_resource_names, check_strings, menu_lines, run)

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

def read_menus(path):
    """The menus of menus.txt beside this script: {resource number: lines}."""
    menus, lines = {}, None
    for line in open(path).read().splitlines():
        if line.startswith("#") or not line:
            continue
        if line.startswith("menu "):
            lines = menus.setdefault(int(line.split()[2]), [])
        else:
            lines.append(line)
    return menus


MENUS = read_menus(os.path.join(os.path.dirname(os.path.abspath(__file__)), "menus.txt"))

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


def check(path):
    res = Pe(open(path, "rb").read()).resources
    problems = check_strings(res, STRINGS)

    for number, lines in MENUS.items():
        if number not in res.get(RT_MENU, {}):
            problems.append("menu %d is missing" % number)
        elif menu_lines(res[RT_MENU][number]) != lines:
            problems.append("menu %d walks as %r" % (number, menu_lines(res[RT_MENU][number])))

    dialog_problems, controls = check_dialog(res, 20003, (0, 4, 142, 86), "Sort object v1.0", (8, "Helv"),
                                             DIALOG_CONTROLS)
    problems += dialog_problems
    if len(controls) == len(DIALOG_CONTROLS):
        kinds = [c[7] & 0xF for c in controls]
        if kinds[0] != BS_DEFPUSHBUTTON or kinds[2] != BS_GROUPBOX or not controls[5][7] & ES_AUTOHSCROLL:
            problems.append("dialog control styles %r" % [hex(c[7]) for c in controls])

    for number in (400, 401):
        problems += check_bitmap(res, number, 32, 32, 4, 616)

    data = res.get(RT_RCDATA, {}).get(200)
    if data is None or len(data) != 4:
        problems.append("data resource 200 is %r" % (data,))

    return problems + check_resource_names(
        res, {RT_BITMAP: {400, 401}, RT_MENU: {20000, 20001, 20002}, RT_DIALOG: {20003}, RT_RCDATA: {200}})


if __name__ == "__main__":
    sys.exit(run(check, __doc__))
