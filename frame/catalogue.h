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

#include <stddef.h>
#include <stdint.h>

enum class RowForm { Variable, Fixed };

struct CatalogueTable {
    const int16_t* fields;  // the rows, one after the other
    int rowCount;           // rows the table holds
    int fieldCount;         // int16 fields in all: no lookup reads past this
};

// A table over a static array of rows: CatalogueTableOf(kConditionRows, 4).
template <size_t N>
constexpr CatalogueTable CatalogueTableOf(const int16_t (&fields)[N], int rowCount) {
    return CatalogueTable{fields, rowCount, int(N)};
}

struct Catalogue {
    RowForm form;
    CatalogueTable conditions;
    CatalogueTable actions;
    CatalogueTable expressions;
};

// Rows a whole array of fields holds in the given form; -1 when its last row
// is cut short or a ParamCount is negative.
template <size_t N>
constexpr int RowsIn(RowForm form, const int16_t (&fields)[N]) {
    const size_t kFixedRowFields = 8, kVariableHeadFields = 5;
    if (form == RowForm::Fixed) return N % kFixedRowFields == 0 ? int(N / kFixedRowFields) : -1;
    int rows = 0;
    size_t at = 0;
    while (at + kVariableHeadFields <= N) {
        const int paramCount = fields[at + kVariableHeadFields - 1];
        if (paramCount < 0) return -1;
        at += kVariableHeadFields + 2 * size_t(paramCount);
        ++rows;
    }
    return at == N ? rows : -1;
}

// How every object declares its catalogue: the row form and three arrays,
// each table counting its own rows. Each catalogue file then ties the counts
// to the routine tables with a static_assert.
template <size_t C, size_t A, size_t E>
constexpr Catalogue CatalogueOf(RowForm form, const int16_t (&conditions)[C], const int16_t (&actions)[A],
                                const int16_t (&expressions)[E]) {
    return Catalogue{form, CatalogueTableOf(conditions, RowsIn(form, conditions)),
                     CatalogueTableOf(actions, RowsIn(form, actions)),
                     CatalogueTableOf(expressions, RowsIn(form, expressions))};
}

// An event code or a resource id as a row field. Ids above 32767 keep their
// bit pattern.
template <typename Value>
constexpr int16_t Field(Value value) {
    return int16_t(uint16_t(value));
}

// Whether each table has a row for each routine of its routine table.
template <typename Condition, size_t C, typename Action, size_t A, typename Expression, size_t E>
constexpr bool RowForEachRoutine(const Catalogue& catalogue, Condition (&)[C], Action (&)[A], Expression (&)[E]) {
    return catalogue.conditions.rowCount == int(C) && catalogue.actions.rowCount == int(A) &&
           catalogue.expressions.rowCount == int(E);
}

// Menu resources of the three kinds, and the setup dialog.
constexpr int kActionMenuId = 20000;
constexpr int kConditionMenuId = 20001;
constexpr int kExpressionMenuId = 20002;
constexpr int kSetupDialogId = 20003;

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

// --- Row lookups (the frame's catalogue exports are built on these) ---------

enum class CatalogueKind { Condition, Action, Expression };

// A row of a table: its first field (MenuId) and its parameters. fields is
// none when no row matched.
struct CatalogueRow {
    const int16_t* fields;
    int paramCount;  // variable form: the row's count; fixed form: slots whose kind is not 0
};

// Row fields, by position from MenuId.
enum : int {
    RowMenuId = 0,
    RowDisplayStringId = 1,
    RowCode = 2,
    RowEventFlags = 3,
};

const CatalogueTable& TableOf(const Catalogue& catalogue, CatalogueKind kind);
int MenuResourceOf(CatalogueKind kind);  // 20001, 20000 or 20002

// The first row whose Code (or MenuId) equals the low 16 bits of the value.
// Only rows that lie wholly within the table are visited.
CatalogueRow FindRowByCode(const CatalogueTable& table, RowForm form, intptr_t code);
CatalogueRow FindRowByMenuId(const CatalogueTable& table, RowForm form, intptr_t menuId);

// String id of parameter paramIndex's title, 0 when the menu item's text
// stands for it; -1 when the row has no such parameter.
int ParamTitleId(RowForm form, const CatalogueRow& row, intptr_t paramIndex);

// Interface version a plug-in reports for its row form: 0x0300 for the
// variable form, 0x0200 for the fixed one.
uint32_t InterfaceVersionOf(RowForm form);
