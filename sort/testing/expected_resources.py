"""What the host and the editor read from sort.dll, checked by
tools/check-resources on the test build and on the deliverable: strings 1 to
4 and 128 (and no 129 to 132), every display string and title, menus 20000 to
20002 walked with their submenus (menus.txt), dialog 20003, bitmaps 400 and
401 (32 x 32, 16 colours, 616 bytes each) and data resource 200 (4 bytes)."""
from pe_resources import (DEFAULT_PUSH_BUTTON, DS_MODALFRAME, EDIT_FIELD, ES_AUTOHSCROLL, GROUP_BOX, PUSH_BUTTON,
                          RT_BITMAP, RT_DIALOG, RT_MENU, RT_RCDATA, STATIC_TEXT, WS_CAPTION, WS_POPUP, Control, Dialog,
                          beside, read_menus)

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
ONLY_THESE_STRINGS = True

MENUS = read_menus(beside(__file__, "menus.txt"))

DIALOG = Dialog(20003, at=(0, 4), size=(142, 86), style=WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                caption="Sort object v1.0", font=(8, "Helv"), controls=[
                    Control(1, DEFAULT_PUSH_BUTTON, "OK", (14, 67), (50, 14)),
                    Control(2, PUSH_BUTTON, "Cancel", (78, 67), (50, 14)),
                    Control(-1, GROUP_BOX, "", (5, 2), (132, 61)),
                    Control(-1, STATIC_TEXT, "Sort object v1.0", (15, 11), (51, 8)),
                    Control(-1, STATIC_TEXT, "Arraysize", (15, 30), (31, 10)),
                    Control(1001, EDIT_FIELD | ES_AUTOHSCROLL, "", (55, 27), (66, 14)),
                    Control(-1, STATIC_TEXT, None, (15, 48), (65, 8)),  # the maker's notice: any text
                ])

BITMAPS = {400: (32, 32, 4, 616), 401: (32, 32, 4, 616)}
DATA = {200: 4}
RESOURCES = {RT_BITMAP: {400, 401}, RT_MENU: {20000, 20001, 20002}, RT_DIALOG: {20003}, RT_RCDATA: {200}}
