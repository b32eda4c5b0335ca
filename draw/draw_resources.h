// Resource identifiers of the Draw object's editor side, shared by draw.rc
// and the code.
#pragma once

#define IDS_DESCRIPTION 4

// The editor picture, stretched over the object's rectangle.
#define IDB_EDITOR_PICTURE 103

// The settings dialog and its controls.
#define IDD_SETTINGS              20003
#define IDC_BORDER                1001
#define IDC_PAPER_OPAQUE          1002
#define IDC_PAPER_TRANSPARENT     1003
#define IDC_PAPER_GRAB_BACKGROUND 1004
#define IDC_HELP_BUTTON           20004
