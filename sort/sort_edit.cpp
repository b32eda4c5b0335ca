// The Sort object in the editor: its settings, its icon, the picture it shows
// and keeps in the application's image bank. The setup dialog is in
// sort_setup_dialog.cpp.
#include "exports.h"
#include "icon.h"
#include "morvane.h"
#include "object_size.h"
#include "plugin_module.h"
#include "setup_dialog.h"
#include "sort_records.h"
#include "sort_resources.h"
#include "sort_setup_dialog.h"
#include "surface_scope.h"

namespace {

constexpr int16_t kPictureSize = 32;

SortEditStructure* Settings(void* editStructure) { return static_cast<SortEditStructure*>(editStructure); }

// Adds the editor picture (bitmap 401) to the application's image bank;
// its number there, or 0 when the bitmap cannot be had.
uint16_t AddEditorPictureToBank(uint32_t application) {
    HMODULE module = PluginModule();
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(IDB_EDITOR_PICTURE), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    void* bitmap = loaded ? LockResource(loaded) : nullptr;
    if (!bitmap || SizeofResource(module, found) < sizeof(BITMAPINFOHEADER)) return 0;
    uint8_t imageInfo[24] = {};  // the host fills it; bytes 16 to 23 stay 0
    if (static_cast<const BITMAPINFOHEADER*>(bitmap)->biBitCount > 4)
        Morvane::RemapBitmapColours(bitmap, application, 0);
    const uint16_t number = Morvane::AddBankImage(application, imageInfo, bitmap);
    FreeResource(loaded);
    return number;
}

}  // namespace

PLUGIN_EXPORT intptr_t CreateObject(EditorContext* context, intptr_t, void* editStructure) {
    SortEditStructure* settings = Settings(editStructure);
    settings->Reserved08 = 0;
    settings->Reserved0A = 0;
    settings->Width = kPictureSize;
    settings->Height = kPictureSize;
    settings->IconImage = AddEditorPictureToBank(context->ApplicationId);
    const intptr_t result = RunSetupDialog(context, editStructure, SortSetupDialogProc);
    // Only an object whose dialog ended with OK is created; nothing would
    // ever delete the picture of one that was not, so it goes back now. With
    // IconImage 0, a RemoveObject the host may still call deletes nothing.
    if (result != 0 && settings->IconImage != 0) {
        Morvane::DeleteBankImage(context->ApplicationId, settings->IconImage);
        settings->IconImage = 0;
    }
    return result;
}

PLUGIN_EXPORT intptr_t SelectPopup(EditorContext* context, intptr_t command, intptr_t, intptr_t, void* editStructure,
                                   intptr_t, intptr_t) {
    return AnswerSetupPopup(context, command, editStructure, SortSetupDialogProc);
}

PLUGIN_EXPORT void RemoveObject(EditorContext* context, intptr_t, void* editStructure, intptr_t cleanMode) {
    const uint16_t image = ReadSortSettings(editStructure).IconImage;
    if (uint16_t(cleanMode) == 0 && image != 0) Morvane::DeleteBankImage(context->ApplicationId, image);
}

PLUGIN_EXPORT intptr_t EnumElts(EditorContext*, void* editStructure, EnumImageFunction enumFunction,
                                EnumImageFunction undoFunction, intptr_t param1, intptr_t param2) {
    // A record too short to hold the image's number has no image.
    if (!StoredRecordHolds(editStructure, kIconImageEnd)) return 0;
    uint16_t* image = &Settings(editStructure)->IconImage;
    const intptr_t error = enumFunction(image, 0, param1, param2);
    if (error != 0) undoFunction(image, 0, param1, param2);
    return error;
}

PLUGIN_EXPORT intptr_t MakeIcon(EditorContext*, void* iconBuffer, char*, intptr_t, void*) {
    return CopyIconResource(iconBuffer);
}

PLUGIN_EXPORT void EditorDisplay(EditorContext* context, intptr_t, intptr_t, void*, const RECT* rect) {
    Surface* window = Morvane::GetWindowSurface(context->EditorWindowId, 0);
    if (!window) return;
    ScopedSurface picture;
    Morvane::CreateSurface(&picture, 4, 4, window);
    Morvane::LoadImageResource(&picture, PluginModule(), IDB_EDITOR_PICTURE, 1);
    Morvane::Blit(&picture, window, rect->left, rect->top, BlitTransparent, EffectNone, 0, 0);
}

PLUGIN_EXPORT void GetObjectRect(EditorContext*, RECT* rect, intptr_t, void* editStructure) {
    CompleteObjectRect(rect, Settings(editStructure));
}

PLUGIN_EXPORT intptr_t ModifyObject(EditorContext*, void* editStructure, intptr_t, intptr_t, intptr_t changeKind,
                                    const void* sizeRecord) {
    TakeEditorResize(changeKind, sizeRecord, Settings(editStructure));
    return 0;
}

// No file makes a Sort object.
PLUGIN_EXPORT intptr_t UsesFile(const char*) { return 0; }

PLUGIN_EXPORT void CreateFromFile(const char*, void* editStructure) {
    Settings(editStructure)->Width = kPictureSize;
    Settings(editStructure)->Height = kPictureSize;
}

// The Sort object has one layout: no stored record is ever converted.
PLUGIN_EXPORT HGLOBAL UpdateEditStructure(EditorContext*, void*) { return nullptr; }

PLUGIN_EXPORT void AppendPopup(EditorContext*, HMENU, intptr_t, intptr_t, intptr_t) {}
PLUGIN_EXPORT void UpdateFileNames(EditorContext*, intptr_t, void*, RenameFunction) {}
