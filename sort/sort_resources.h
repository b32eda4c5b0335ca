// Resource identifiers of the Sort object, shared by sort.rc and the code.
#pragma once

#define IDS_OBJECT_NAME   2
#define IDS_CREATION_HINT 3
#define IDS_DESCRIPTION   4
#define IDS_LONG_NAME     128

// Display strings and parameter titles: each event's display string, then
// the titles of its parameters, in code order, conditions first.
#define IDS_CONDITION_VALUE                 5000
#define IDS_CONDITION_VALUE_POSITION        5001
#define IDS_CONDITION_SORTED_VALUE          5002
#define IDS_CONDITION_SORTED_VALUE_POSITION 5003
#define IDS_CONDITION_ADDRESS               5004
#define IDS_CONDITION_ADDRESS_POSITION      5005
#define IDS_CONDITION_SORTED                5006

#define IDS_ACTION_SET                  5007
#define IDS_ACTION_SET_POSITION         5008
#define IDS_ACTION_SORT_INCREASING      5009
#define IDS_ACTION_SORT_INCREASING_FROM 5010
#define IDS_ACTION_SORT_INCREASING_TO   5011
#define IDS_ACTION_RESIZE               5012
#define IDS_ACTION_RESIZE_SIZE          5013
#define IDS_ACTION_CLEAR                5014
#define IDS_ACTION_ADD                  5015
#define IDS_ACTION_ADD_POSITION         5016
#define IDS_ACTION_SUB                  5017
#define IDS_ACTION_SUB_POSITION         5018
#define IDS_ACTION_SORT_DECREASING      5019
#define IDS_ACTION_SORT_DECREASING_FROM 5020
#define IDS_ACTION_SORT_DECREASING_TO   5021

#define IDS_EXPRESSION_GET_VALUE    5022
#define IDS_EXPRESSION_GET_SORTED   5023
#define IDS_EXPRESSION_GET_ADDRESS  5024
#define IDS_EXPRESSION_ARRAY_SIZE   5025
#define IDS_EXPRESSION_FIND_VALUE   5026
#define IDS_EXPRESSION_FIND_SORTED  5027
#define IDS_EXPRESSION_FIND_ADDRESS 5028
#define IDS_EXPRESSION_SORTED_COUNT 5029

// Menu command identifiers of the events.
#define IDM_CONDITION_VALUE        26000
#define IDM_CONDITION_SORTED_VALUE 26005
#define IDM_CONDITION_ADDRESS      26010
#define IDM_CONDITION_SORTED       26015

#define IDM_ACTION_SET             25000
#define IDM_ACTION_SORT_INCREASING 25005
#define IDM_ACTION_RESIZE          25010
#define IDM_ACTION_CLEAR           25015
#define IDM_ACTION_ADD             25020
#define IDM_ACTION_SUB             25025
#define IDM_ACTION_SORT_DECREASING 25030

#define IDM_EXPRESSION_GET_VALUE    27000
#define IDM_EXPRESSION_GET_SORTED   27005
#define IDM_EXPRESSION_GET_ADDRESS  27015
#define IDM_EXPRESSION_ARRAY_SIZE   27020
#define IDM_EXPRESSION_FIND_VALUE   27025
#define IDM_EXPRESSION_FIND_SORTED  27030
#define IDM_EXPRESSION_FIND_ADDRESS 27035
#define IDM_EXPRESSION_SORTED_COUNT 27040

// Menus and dialog (the same numbers in every plug-in).
#define IDR_ACTION_MENU     20000
#define IDR_CONDITION_MENU  20001
#define IDR_EXPRESSION_MENU 20002
#define IDD_SETUP           20003
#define IDC_ARRAY_SIZE      1001

// Bitmaps: the icon and the editor picture.
#define IDB_ICON           400
#define IDB_EDITOR_PICTURE 401
