#!/usr/bin/env python3
"""check_resources.py DLL

Reads the resources of a built Quorvel.dll (32- or 64-bit) with the project's
small PE reader and checks what the host and the editor read from it: the
identity, name and description strings, the three event menus, the settings
dialog 20003 with its geometry and control kinds, the bitmaps (the editor
picture 103, 100 x 100 with 256 colours; the icon 400, 32 x 32 with 16
colours, 616 bytes) and data resource 200 (4 bytes). Prints what differs and
exits 1; exits 0 when all holds."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from pe_resources import (BUTTON, RT_BITMAP, RT_DIALOG, RT_MENU, RT_RCDATA, Pe, check_bitmap,  # noqa: E402
                          check_dialog, check_resource_names, check_strings, run)

# The strings the host and the editor read by number (the event strings are
# checked through the catalogue's tests).
STRINGS = {
    1: "XQ9",
    2: "Draw object",
    3: None,
    4: " %s : draw object",
    128: "Draw object",
}

BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX, BS_GROUPBOX, BS_AUTORADIOBUTTON = 0x0, 0x1, 0x3, 0x7, 0x9
WS_GROUP = 0x00020000

# (class, id, text, x, y, cx, cy) in order, then the button kind.
DIALOG_CONTROLS = [
    ((BUTTON, 1001, "&Border", 16, 10, 175, 11), BS_AUTOCHECKBOX),
    ((BUTTON, None, "Paper", 5, 24, 190, 54), BS_GROUPBOX),
    ((BUTTON, 1002, "&Opaque", 15, 40, 171, 10), BS_AUTORADIOBUTTON),
    ((BUTTON, 1003, "&Transparent", 15, 51, 172, 10), BS_AUTORADIOBUTTON),
    ((BUTTON, 1004, "&Grab background at startup", 15, 62, 171, 10), BS_AUTORADIOBUTTON),
    ((BUTTON, 1, "OK", 5, 87, 50, 14), BS_DEFPUSHBUTTON),
    ((BUTTON, 2, "Cancel", 75, 87, 50, 14), BS_PUSHBUTTON),
    ((BUTTON, 20004, "&Help", 145, 87, 50, 14), BS_PUSHBUTTON),
]


def check(path):
    res = Pe(open(path, "rb").read()).resources
    problems = check_strings(res, STRINGS, only_these=False)

    dialog_problems, controls = check_dialog(res, 20003, (0, 0, 200, 108), "Draw Object settings", (8, "Helv"),
                                             [control for control, _ in DIALOG_CONTROLS])
    problems += dialog_problems
    for got, (want, kind) in zip(controls, DIALOG_CONTROLS):
        if got[7] & 0xF != kind:
            problems.append("dialog control %r is of kind %d, not %d" % (want[2], got[7] & 0xF, kind))
    if len(controls) == len(DIALOG_CONTROLS) and not controls[2][7] & WS_GROUP:
        problems.append("the paper choices do not start a group")

    problems += check_bitmap(res, 103, 100, 100, 8, 40 + 4 * 256 + 100 * 100)
    problems += check_bitmap(res, 400, 32, 32, 4, 616)

    data = res.get(RT_RCDATA, {}).get(200)
    if data is None or len(data) != 4:
        problems.append("data resource 200 is %r" % (data,))

    return problems + check_resource_names(res, {RT_BITMAP: {101, 102, 103, 400, 401},
                                                 RT_MENU: {20000, 20001, 20002}, RT_DIALOG: {20003},
                                                 RT_RCDATA: {200}})


if __name__ == "__main__":
    sys.exit(run(check, __doc__))
