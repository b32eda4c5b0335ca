"""What the host and the editor read from Vistane.dll, checked by
tools/check-resources on the test build and on the deliverable: the identity
and name strings (the rest are checked by resources_test.cpp), the setup
dialog 20003, the icon 400 and the second picture 401 (32 x 32, 16 colours,
616 bytes each) and data resource 200 (4 bytes)."""
from pe_resources import (CHECK_BOX, DEFAULT_PUSH_BUTTON, DS_MODALFRAME, EDIT_FIELD, ES_AUTOHSCROLL, GROUP_BOX,
                          PUSH_BUTTON, RADIO_BUTTON, RT_BITMAP, RT_DIALOG, RT_MENU, RT_RCDATA, WS_CAPTION, WS_GROUP,
                          WS_POPUP, Control, Dialog)

STRINGS = {
    1: "XQ9",
    2: "Glimmet",
    3: None,
    4: None,
    128: "Glimmet object",
}
ONLY_THESE_STRINGS = False

MENUS = {}

# A popup with a caption bar and a modal frame: no system menu.
DIALOG = Dialog(20003, at=(31, 57), size=(200, 166), style=WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                caption="Glimmet object", font=(8, "Helv"), controls=[
                    Control(1, DEFAULT_PUSH_BUTTON, "OK", (5, 146), (50, 14)),
                    Control(2, PUSH_BUTTON, "Cancel", (75, 146), (50, 14)),
                    Control(20104, PUSH_BUTTON, "&Help", (145, 146), (50, 14)),
                    Control(-1, GROUP_BOX, "File", (5, 7), (190, 34)),
                    Control(20100, EDIT_FIELD | ES_AUTOHSCROLL, "", (11, 21), (140, 13)),
                    Control(20101, PUSH_BUTTON, "&Browse", (155, 21), (34, 13)),
                    Control(-1, GROUP_BOX, "Options", (5, 47), (190, 92)),
                    Control(20102, CHECK_BOX, "&Picture resize", (13, 60), (175, 10)),
                    # Each pair of choices is a group of its own, so the
                    # arrow keys and a click move within the pair only.
                    Control(20108, RADIO_BUTTON | WS_GROUP, "&Fast", (25, 73), (159, 10)),
                    Control(20109, RADIO_BUTTON, "&Resample", (25, 85), (159, 10)),
                    Control(20107, CHECK_BOX | WS_GROUP, "&Transparent color", (13, 99), (175, 10)),
                    Control(20105, RADIO_BUTTON | WS_GROUP, "&Black - RGB(0,0,0)", (25, 112), (159, 10)),
                    Control(20106, RADIO_BUTTON, "First pi&xel color", (25, 124), (159, 10)),
                ])

BITMAPS = {400: (32, 32, 4, 616), 401: (32, 32, 4, 616)}
DATA = {200: 4}
RESOURCES = {RT_BITMAP: {400, 401}, RT_MENU: {20000, 20001, 20002}, RT_DIALOG: {20003}, RT_RCDATA: {200}}
