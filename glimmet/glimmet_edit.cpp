// The Glimmet object in the editor: creating it from the setup dialog or a
// dropped picture file, changing and resizing it, its default name, its
// popup menu, the relocation of its file, the conversion of old records and
// its preview (editor_preview.cpp). The setup dialog is in
// glimmet_setup_dialog.cpp.
#include <string.h>

#include "edit_record_host.h"
#include "editor_preview.h"
#include "exports.h"
#include "glimmet_records.h"
#include "glimmet_setup_dialog.h"
#include "icon.h"
#include "setup_dialog.h"

namespace {

const int32_t kNewObjectSide = 32;
// The host's popup commands this object has no use for.
const UINT kHostPopupCommandsRemoved[] = {2004, 2006};

GlimmetEditStructure* RecordOf(void* editStructure) { return static_cast<GlimmetEditStructure*>(editStructure); }

}  // namespace

PLUGIN_EXPORT intptr_t CreateObject(EditorContext* context, intptr_t, void* editStructure) {
    GlimmetEditStructure* record = RecordOf(editStructure);
    record->Width = kNewObjectSide;
    record->Height = kNewObjectSide;
    // The host's record is zero-filled: no flags, no name; 30 until the
    // dialog's OK gives the name's own Size.
    record->Header.Size = kEditStructureSizeOverName + 1;
    const intptr_t result = RunSetupDialog(context, editStructure, GlimmetSetupProcedure);
    // A new object starts at its picture's size, whatever the resize option.
    if (result == 0) TakePictureSize(record, record->FileName);
    return result;
}

PLUGIN_EXPORT intptr_t SelectPopup(EditorContext* context, intptr_t command, intptr_t, intptr_t, void* editStructure,
                                   intptr_t, intptr_t) {
    return AnswerSetupPopup(context, command, editStructure, GlimmetSetupProcedure);
}

// A resize with the mouse: the object is shown at the new size from now on.
// A record too short to hold its size and flags keeps what it holds.
PLUGIN_EXPORT intptr_t ModifyObject(EditorContext*, void* editStructure, intptr_t, intptr_t, intptr_t changeKind,
                                    const void* sizeRecord) {
    if (changeKind != 0 || !StoredRecordHolds(editStructure, kFlagsEnd) || !sizeRecord) return 0;
    const uint16_t* size = static_cast<const uint16_t*>(sizeRecord);
    GlimmetEditStructure* record = RecordOf(editStructure);
    record->Flags |= kFlagResize;
    record->Width = size[2];   // offset 4
    record->Height = size[3];  // offset 6
    return 0;
}

PLUGIN_EXPORT void GetObjectRect(EditorContext*, RECT* rect, intptr_t, void* editStructure) {
    if (!rect || !editStructure) return;
    const GlimmetEditStructure record = ReadGlimmetRecord(editStructure);
    rect->right = rect->left + record.Width;
    rect->bottom = rect->top + record.Height;
}

// The icon, and the picture's file title as the object's default name: the
// host's buffer gets at most 23 bytes, so a title of 23 characters or more
// fills them without a NUL.
PLUGIN_EXPORT intptr_t MakeIcon(EditorContext*, void* iconBuffer, char* nameBuffer, intptr_t, void* editStructure) {
    const intptr_t result = CopyIconResource(iconBuffer);
    if (!nameBuffer || !editStructure) return result;
    char name[kFileNameCapacity];
    ReadStoredName(editStructure, name);
    if (name[0]) FileTitle(name, nameBuffer, kDefaultNameBytes);
    return result;
}

PLUGIN_EXPORT void AppendPopup(EditorContext*, HMENU popupMenu, intptr_t, intptr_t, intptr_t) {
    if (!popupMenu) return;
    for (UINT command : kHostPopupCommandsRemoved) RemoveMenu(popupMenu, command, MF_BYCOMMAND);
}

PLUGIN_EXPORT intptr_t UsesFile(const char* fileName) {
    if (!fileName || strnlen(fileName, kFileNameCapacity) > kMaxFileNameLength) return 0;  // a record cannot hold it
    GlimmetEditStructure probe;
    return TakePictureSize(&probe, fileName) ? 1 : 0;
}

// A dropped file: a 32 x 32 object without options naming it, at the
// picture's size when the file is one. A name longer than a record holds
// leaves the record without a name.
PLUGIN_EXPORT void CreateFromFile(const char* fileName, void* editStructure) {
    if (!editStructure) return;
    GlimmetEditStructure* record = RecordOf(editStructure);
    record->Width = kNewObjectSide;
    record->Height = kNewObjectSide;
    record->Flags = 0;
    if (StoreRecordName(record, fileName)) TakePictureSize(record, record->FileName);
}

// The host may move the picture's file: it rewrites the path in place. The
// record's Size then follows the new name, so a longer path is stored whole.
PLUGIN_EXPORT void UpdateFileNames(EditorContext*, intptr_t renameParam, void* editStructure,
                                   RenameFunction renameFunction) {
    if (!editStructure || !renameFunction) return;
    char name[kFileNameCapacity];
    ReadStoredName(editStructure, name);  // a name without its NUL is none
    if (!name[0]) return;
    GlimmetEditStructure* record = RecordOf(editStructure);
    renameFunction(renameParam, record->FileName);
    const size_t length = strnlen(record->FileName, kFileNameCapacity);
    if (length <= kMaxFileNameLength) record->Header.Size = uint16_t(length + kEditStructureSizeOverName);
}

PLUGIN_EXPORT HGLOBAL UpdateEditStructure(EditorContext*, void* oldEditStructure) {
    return ConvertEditStructure(oldEditStructure, GlobalAlloc);
}

PLUGIN_EXPORT void EditorDisplay(EditorContext* context, intptr_t, intptr_t, void* editStructure, const RECT* rect) {
    DrawEditorPreview(context, editStructure, rect);
}

// The calls this object answers without doing anything.

PLUGIN_EXPORT void InitObject(intptr_t, intptr_t, intptr_t, intptr_t) {}
PLUGIN_EXPORT void ReinitObject(intptr_t, intptr_t, intptr_t, intptr_t) {}
PLUGIN_EXPORT void RemoveObject(EditorContext*, intptr_t, void*, intptr_t) {}

PLUGIN_EXPORT intptr_t InitParameter(EditorContext*, intptr_t, intptr_t) { return 0; }
PLUGIN_EXPORT intptr_t EditParameter(EditorContext*, intptr_t, intptr_t) { return 0; }
PLUGIN_EXPORT intptr_t GetParameterString(EditorContext*, intptr_t, intptr_t, intptr_t) { return 0; }
