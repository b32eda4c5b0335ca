"""What the host and the editor read from Quorvel.dll, checked by
tools/check-resources on the test build and on the deliverable: the identity,
name and description strings (the event strings are checked through the
catalogue's tests), the settings dialog 20003, the bitmaps (the editor
picture 103, 100 x 100 with 256 colours; the icon 400, 32 x 32 with 16
colours, 616 bytes) and data resource 200 (4 bytes)."""
from pe_resources import (CHECK_BOX, DEFAULT_PUSH_BUTTON, DS_MODALFRAME, GROUP_BOX, PUSH_BUTTON, RADIO_BUTTON,
                          RT_BITMAP, RT_DIALOG, RT_MENU, RT_RCDATA, WS_CAPTION, WS_GROUP, WS_POPUP, Control,
                          Dialog)

STRINGS = {
    1: "XQ9",
    2: "Draw object",
    3: None,
    4: " %s : draw object",
    128: "Draw object",
}
ONLY_THESE_STRINGS = False

MENUS = {}

DIALOG = Dialog(20003, at=(0, 0), size=(200, 108), style=WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                caption="Draw Object settings", font=(8, "Helv"), controls=[
                    Control(1001, CHECK_BOX, "&Border", (16, 10), (175, 11)),
                    Control(-1, GROUP_BOX, "Paper", (5, 24), (190, 54)),
                    Control(1002, RADIO_BUTTON | WS_GROUP, "&Opaque", (15, 40), (171, 10)),
                    Control(1003, RADIO_BUTTON, "&Transparent", (15, 51), (172, 10)),
                    Control(1004, RADIO_BUTTON, "&Grab background at startup", (15, 62), (171, 10)),
                    Control(1, DEFAULT_PUSH_BUTTON | WS_GROUP, "OK", (5, 87), (50, 14)),
                    Control(2, PUSH_BUTTON, "Cancel", (75, 87), (50, 14)),
                    Control(20004, PUSH_BUTTON, "&Help", (145, 87), (50, 14)),
                ])

BITMAPS = {103: (100, 100, 8, 40 + 4 * 256 + 100 * 100), 400: (32, 32, 4, 616)}
DATA = {200: 4}
RESOURCES = {RT_BITMAP: {101, 102, 103, 400, 401}, RT_MENU: {20000, 20001, 20002}, RT_DIALOG: {20003},
             RT_RCDATA: {200}}
