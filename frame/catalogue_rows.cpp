// Walking the rows of a catalogue table. A row is read only when all of its
// fields lie within the table, so a code or menu id the table does not hold
// (or a table shorter than it claims) finds no row instead of reading on.
#include "catalogue.h"

namespace {

constexpr int kVariableRowHeader = 5;  // MenuId, DisplayStringId, Code, EventFlags, ParamCount
constexpr int kFixedRowLength = 8;
constexpr int kFixedKind1 = 4;
constexpr int kFixedTitle1 = 6;
constexpr int kFixedSlots = 2;

// Calls visit(row) for each whole row in order until it returns true.
template <class Visit>
CatalogueRow WalkRows(const CatalogueTable& table, RowForm form, Visit visit) {
    int at = 0;
    for (int row = 0; row < table.rowCount && table.fields; ++row) {
        const int16_t* fields = table.fields + at;
        int length;
        int paramCount;
        if (form == RowForm::Variable) {
            if (at + kVariableRowHeader > table.fieldCount) break;
            paramCount = fields[kVariableRowHeader - 1];
            if (paramCount < 0) break;
            length = kVariableRowHeader + 2 * paramCount;
        } else {
            length = kFixedRowLength;
            paramCount = 0;
        }
        if (at + length > table.fieldCount) break;  // the fixed row, or the variable row's parameters
        if (form == RowForm::Fixed) {
            for (int slot = 0; slot < kFixedSlots; ++slot)
                if (fields[kFixedKind1 + slot] != 0) ++paramCount;
        }
        const CatalogueRow found{fields, paramCount};
        if (visit(found)) return found;
        at += length;
    }
    return CatalogueRow{nullptr, 0};
}

}  // namespace

const CatalogueTable& TableOf(const Catalogue& catalogue, CatalogueKind kind) {
    switch (kind) {
        case CatalogueKind::Condition: return catalogue.conditions;
        case CatalogueKind::Action: return catalogue.actions;
        default: return catalogue.expressions;
    }
}

int MenuResourceOf(CatalogueKind kind) {
    switch (kind) {
        case CatalogueKind::Condition: return kConditionMenuId;
        case CatalogueKind::Action: return kActionMenuId;
        default: return kExpressionMenuId;
    }
}

CatalogueRow FindRowByCode(const CatalogueTable& table, RowForm form, intptr_t code) {
    const int16_t wanted = int16_t(code);
    return WalkRows(table, form, [wanted](const CatalogueRow& row) { return row.fields[RowCode] == wanted; });
}

CatalogueRow FindRowByMenuId(const CatalogueTable& table, RowForm form, intptr_t menuId) {
    const int16_t wanted = int16_t(menuId);
    return WalkRows(table, form, [wanted](const CatalogueRow& row) { return row.fields[RowMenuId] == wanted; });
}

int ParamTitleId(RowForm form, const CatalogueRow& row, intptr_t paramIndex) {
    if (!row.fields || paramIndex < 0) return -1;
    if (form == RowForm::Variable) {
        if (paramIndex >= row.paramCount) return -1;
        return uint16_t(row.fields[kVariableRowHeader + row.paramCount + paramIndex]);
    }
    if (paramIndex >= kFixedSlots || row.fields[kFixedKind1 + paramIndex] == 0) return -1;
    return uint16_t(row.fields[kFixedTitle1 + paramIndex]);
}

uint32_t InterfaceVersionOf(RowForm form) { return form == RowForm::Variable ? 0x0300 : 0x0200; }
