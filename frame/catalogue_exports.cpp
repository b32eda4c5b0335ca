// The catalogue exports every plug-in has (ordinals 60 to 68 and 72 to 77),
// over the tables the plug-in supplies through PluginCatalogue(), and
// GetInfos, whose interface version follows the row form. The editor
// context they are given is not needed.
//
// Codes and menu ids are compared on their low 16 bits and buffer sizes
// taken from the low 16 bits, as the host passes them. For a code the table
// does not hold (the host never asks for one) the lookups give 0: no text,
// an empty buffer, no EventInfos. A title asked for a parameter the row does
// not have is treated the same way.
#include "catalogue.h"
#include "event_menu.h"
#include "exports.h"
#include "plugin_module.h"

namespace {

int BufferSize(intptr_t size) { return uint16_t(size); }

void Empty(char* buffer, int size) {
    if (buffer && size > 0) buffer[0] = '\0';
}

CatalogueRow RowOf(CatalogueKind kind, intptr_t code) {
    const Catalogue& catalogue = PluginCatalogue();
    return FindRowByCode(TableOf(catalogue, kind), catalogue.form, code);
}

intptr_t CodeFromMenu(CatalogueKind kind, intptr_t menuId) {
    const Catalogue& catalogue = PluginCatalogue();
    const CatalogueRow row = FindRowByMenuId(TableOf(catalogue, kind), catalogue.form, menuId);
    return row.fields ? row.fields[RowCode] : -1;
}

// A string of the plug-in into buffer; the number of characters loaded.
intptr_t LoadPluginString(int id, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;  // a zero size would ask for a pointer, not a copy
    return LoadStringA(PluginModule(), UINT(id), buffer, size);
}

intptr_t DisplayString(CatalogueKind kind, intptr_t code, char* buffer, intptr_t size) {
    const CatalogueRow row = RowOf(kind, code);
    if (!row.fields) {
        Empty(buffer, BufferSize(size));
        return 0;
    }
    return LoadPluginString(uint16_t(row.fields[RowDisplayStringId]), buffer, BufferSize(size));
}

// The parameter's title string, or the text of the event's menu item when
// the row names no title for it.
intptr_t Title(CatalogueKind kind, intptr_t code, intptr_t paramIndex, char* buffer, intptr_t size) {
    const int bufferSize = BufferSize(size);
    const CatalogueRow row = RowOf(kind, code);
    const int titleId = ParamTitleId(PluginCatalogue().form, row, paramIndex);
    if (titleId < 0) {
        Empty(buffer, bufferSize);
        return 0;
    }
    if (titleId != 0) return LoadPluginString(titleId, buffer, bufferSize);
    if (!buffer || bufferSize <= 0) return 0;
    const int copied =
        MenuItemText(PluginModule(), MenuResourceOf(kind), uint16_t(row.fields[RowMenuId]), buffer, bufferSize);
    return copied < 0 ? 0 : copied;
}

const int16_t* Infos(CatalogueKind kind, intptr_t code) {
    const CatalogueRow row = RowOf(kind, code);
    return row.fields ? row.fields + RowCode : nullptr;
}

}  // namespace

PLUGIN_EXPORT HMENU GetConditionMenu(EditorContext*, intptr_t, intptr_t) {
    return CopyEventMenu(PluginModule(), kConditionMenuId);
}
PLUGIN_EXPORT HMENU GetActionMenu(EditorContext*, intptr_t, intptr_t) {
    return CopyEventMenu(PluginModule(), kActionMenuId);
}
PLUGIN_EXPORT HMENU GetExpressionMenu(EditorContext*, intptr_t, intptr_t) {
    return CopyEventMenu(PluginModule(), kExpressionMenuId);
}

PLUGIN_EXPORT intptr_t GetConditionCodeFromMenu(EditorContext*, intptr_t menuId) {
    return CodeFromMenu(CatalogueKind::Condition, menuId);
}
PLUGIN_EXPORT intptr_t GetActionCodeFromMenu(EditorContext*, intptr_t menuId) {
    return CodeFromMenu(CatalogueKind::Action, menuId);
}
PLUGIN_EXPORT intptr_t GetExpressionCodeFromMenu(EditorContext*, intptr_t menuId) {
    return CodeFromMenu(CatalogueKind::Expression, menuId);
}

PLUGIN_EXPORT intptr_t GetConditionString(EditorContext*, intptr_t code, char* buffer, intptr_t size) {
    return DisplayString(CatalogueKind::Condition, code, buffer, size);
}
PLUGIN_EXPORT intptr_t GetActionString(EditorContext*, intptr_t code, char* buffer, intptr_t size) {
    return DisplayString(CatalogueKind::Action, code, buffer, size);
}
PLUGIN_EXPORT intptr_t GetExpressionString(EditorContext*, intptr_t code, char* buffer, intptr_t size) {
    return DisplayString(CatalogueKind::Expression, code, buffer, size);
}

PLUGIN_EXPORT intptr_t GetConditionTitle(EditorContext*, intptr_t code, intptr_t paramIndex, char* buffer,
                                         intptr_t size) {
    return Title(CatalogueKind::Condition, code, paramIndex, buffer, size);
}
PLUGIN_EXPORT intptr_t GetActionTitle(EditorContext*, intptr_t code, intptr_t paramIndex, char* buffer, intptr_t size) {
    return Title(CatalogueKind::Action, code, paramIndex, buffer, size);
}
PLUGIN_EXPORT intptr_t GetExpressionTitle(EditorContext*, intptr_t code, char* buffer, intptr_t size) {
    return Title(CatalogueKind::Expression, code, 0, buffer, size);
}

PLUGIN_EXPORT const int16_t* GetConditionInfos(EditorContext*, intptr_t code) {
    return Infos(CatalogueKind::Condition, code);
}
PLUGIN_EXPORT const int16_t* GetActionInfos(EditorContext*, intptr_t code) {
    return Infos(CatalogueKind::Action, code);
}
PLUGIN_EXPORT const int16_t* GetExpressionInfos(EditorContext*, intptr_t code) {
    return Infos(CatalogueKind::Expression, code);
}

// The fixed-row catalogue belongs to the older interface.
PLUGIN_EXPORT intptr_t GetInfos(intptr_t which) {
    return which == 0 ? intptr_t(InterfaceVersionOf(PluginCatalogue().form)) : 0;
}
