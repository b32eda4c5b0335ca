// Resource identifiers of the Glimmet object, shared by the resource script
// and the code. Plain #defines: the resource compiler reads this file.
#pragma once

#define IDS_IDENTITY     1
#define IDS_OBJECT_NAME  2
#define IDS_ABOUT_NAME   128
#define IDS_ABOUT_AUTHOR 129
#define IDS_ABOUT_RIGHTS 130
#define IDS_ABOUT_WEB    132

#define IDS_SELECT_PICTURE 20105
#define IDS_PICTURE_FILES  20106
#define IDS_X_COORDINATE   20107
#define IDS_Y_COORDINATE   20108
#define IDS_WIDTH          20109
#define IDS_HEIGHT         20110
#define IDS_ANGLE          20112
#define IDS_SEMI_RATIO     20113

#define IDB_ICON            400
#define IDB_SECOND_PICTURE  401
#define IDD_SETUP           20003
#define IDR_ACTION_MENU     20000
#define IDR_CONDITION_MENU  20001
#define IDR_EXPRESSION_MENU 20002

// Setup dialog controls.
#define IDC_FILE_NAME       20100
#define IDC_BROWSE          20101
#define IDC_PICTURE_RESIZE  20102
#define IDC_HELP_BUTTON     20104
#define IDC_BLACK_KEY       20105
#define IDC_FIRST_PIXEL_KEY 20106
#define IDC_TRANSPARENT     20107
#define IDC_FAST            20108
#define IDC_RESAMPLE        20109
