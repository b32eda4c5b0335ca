// The event catalogue every plug-in describes to the editor: three tables of
// rows (conditions, actions, expressions), three menus and a string table.
//
// A plug-in supplies only its tables through PluginCatalogue(); the frame
// implements the catalogue exports (menus, code from menu id, display
// strings, parameter titles, EventInfos) once, for both row forms.
//
//   Variable form (interface 0x0300): MenuId, DisplayStringId, Code,
//     EventFlags, ParamCount n, n kinds, n title ids  -> 5 + 2n fields.
//   Fixed form (interface 0x0200): MenuId, DisplayStringId, Code, EventFlags,
//     kind 1, kind 2, title 1, title 2                 -> 8 fields.
#pragma once

#include <stdint.h>

enum class RowForm { Variable, Fixed };

struct CatalogueTable {
    const int16_t* Fields;  // the rows, one after the other
    int RowCount;           // rows the table holds
    int FieldCount;         // int16 fields in all: no lookup reads past this
};

struct Catalogue {
    RowForm Form;
    CatalogueTable Conditions;
    CatalogueTable Actions;
    CatalogueTable Expressions;
};

// Menu resources of the three kinds.
enum : int {
    ActionMenuId = 20000,
    ConditionMenuId = 20001,
    ExpressionMenuId = 20002,
    SetupDialogId = 20003,
};

// Defined by each plug-in: its three tables. The tables stay valid for the
// module's life (EventInfos point into them).
const Catalogue& PluginCatalogue();

// Parameter kinds and event flags the three objects use.
enum : int16_t {
    ParamExpressionInteger = 1,  // expression argument, read through the host
    ParamInteger = 22,           // integer expression, passed evaluated
    ParamComparison = 23,        // integer comparison, made by the host
    ParamColour = 24,            // RGB colour
    ParamFileName = 40,          // pointer to a NUL-terminated path
};
enum : int16_t {
    FlagReturnsValueToCompare = 0x0020,
    FlagReturnsTrueFalse = 0x0220,
    FlagReturnsText = 0x0001,
};
