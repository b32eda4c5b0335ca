// The Draw object in the editor: its settings record, the picture shown for
// it, its icon and its description. The settings dialog is in
// draw_setup_dialog.cpp.
#include "draw_edit.h"

#include <string.h>

#include "draw_records.h"
#include "draw_resources.h"
#include "draw_setup_dialog.h"
#include "exports.h"
#include "icon.h"
#include "morvane.h"
#include "object_size.h"
#include "plugin_module.h"
#include "setup_dialog.h"
#include "surface_scope.h"

namespace {

DrawEditStructure* Settings(void* editStructure) { return static_cast<DrawEditStructure*>(editStructure); }

// The picture shown for every Draw object in the editor: one Surface for the
// library, made at the first display and released when the library is
// unloaded.
Surface* TheEditorPicture() {
    static ScopedSurface picture;
    return &picture;
}

}  // namespace

HGLOBAL ConvertOldSettings(const void* storedRecord, GlobalAllocator allocate) {
    DrawEditStructure converted = {};
    if (!ConvertOldRecord(storedRecord, &converted)) return nullptr;
    return NewConvertedRecord(allocate, GMEM_FIXED, sizeof converted, &converted, sizeof converted);
}

PLUGIN_EXPORT intptr_t CreateObject(EditorContext* context, intptr_t, void* editStructure) {
    DrawEditStructure* settings = Settings(editStructure);
    settings->Width = kNewObjectWidth;
    settings->Height = kNewObjectHeight;
    settings->Border = 0;
    settings->PaperMode = int16_t(PaperMode::Opaque);
    return RunSetupDialog(context, editStructure, DrawSetupProcedure);
}

PLUGIN_EXPORT intptr_t SelectPopup(EditorContext* context, intptr_t command, intptr_t, intptr_t, void* editStructure,
                                   intptr_t, intptr_t) {
    return AnswerSetupPopup(context, command, editStructure, DrawSetupProcedure);
}

PLUGIN_EXPORT intptr_t ModifyObject(EditorContext*, void* editStructure, intptr_t, intptr_t, intptr_t changeKind,
                                    const void* sizeRecord) {
    TakeEditorResize(changeKind, sizeRecord, Settings(editStructure));
    return 0;
}

PLUGIN_EXPORT void GetObjectRect(EditorContext*, RECT* rect, intptr_t, void* editStructure) {
    CompleteObjectRect(rect, Settings(editStructure));
}

// The object's rectangle: white with a black outline when the paper has a
// border, and the editor picture stretched inside its outermost ring. An
// empty or inverted rectangle (a size of 0 or less) shows nothing.
PLUGIN_EXPORT void EditorDisplay(EditorContext* context, intptr_t, intptr_t, void* editStructure, const RECT* rect) {
    Surface* picture = TheEditorPicture();
    Surface* editor = Morvane::GetWindowSurface(context->EditorWindowId, 0);
    if (!editor) return;
    const int64_t width = int64_t(rect->right) - rect->left;
    const int64_t height = int64_t(rect->bottom) - rect->top;
    if (width <= 0 || height <= 0) return;
    if (ReadDrawSettings(editStructure).Border)
        Morvane::FillRectangle(editor, rect->left, rect->top, rect->right, rect->bottom, 0xFFFFFF, 1, 0, 1);
    // Loaded again at each display.
    Morvane::CreateSurface(picture, 1, 1, editor);
    if (!Morvane::LoadImageResource(picture, PluginModule(), IDB_EDITOR_PICTURE, 0)) return;
    if (width > 2 && height > 2)
        Morvane::StretchBlit(picture, editor, rect->left + 1, rect->top + 1, int32_t(width - 2), int32_t(height - 2),
                             BlitOpaque, EffectNone, 0);
}

PLUGIN_EXPORT intptr_t MakeIcon(EditorContext*, void* iconBuffer, char*, intptr_t, void*) {
    return CopyIconResource(iconBuffer);
}

PLUGIN_EXPORT void GetDesc(EditorContext*, char* textBuffer, intptr_t, const char* name, intptr_t, intptr_t) {
    if (!textBuffer) return;
    char format[kDescriptionBufferSize] = {};
    LoadStringA(PluginModule(), IDS_DESCRIPTION, format, sizeof format);
    FormatDescription(textBuffer, format, name);
}

PLUGIN_EXPORT HGLOBAL UpdateEditStructure(EditorContext*, void* oldEditStructure) {
    return ConvertOldSettings(oldEditStructure, GlobalAlloc);
}

PLUGIN_EXPORT intptr_t GetObjectCursor(EditorContext*, intptr_t, intptr_t, intptr_t) { return 0; }

// Nothing to add to the editor's popup menu, no bank image, no file.
PLUGIN_EXPORT void AppendPopup(EditorContext*, HMENU, intptr_t, intptr_t, intptr_t) {}
PLUGIN_EXPORT void RemoveObject(EditorContext*, intptr_t, void*, intptr_t) {}
PLUGIN_EXPORT void UpdateFileNames(EditorContext*, intptr_t, void*, RenameFunction) {}
