// The Glimmet object in the editor: creating it from the setup dialog or a
// dropped picture file, changing and resizing it, its default name, its
// popup menu, the relocation of its file and the conversion of old records.
// The preview it draws is in editor_preview.cpp.
#include <string.h>

#include "edit_record.h"
#include "exports.h"
#include "glimmet_data.h"
#include "icon.h"
#include "setup_dialog.h"
#include "setup_procedure.h"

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
    record->Header.Size = EditStructureSizeOverName + 1;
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
PLUGIN_EXPORT intptr_t ModifyObject(EditorContext*, void* editStructure, intptr_t, intptr_t, intptr_t changeKind,
                                    const void* sizeRecord) {
    if (changeKind != 0 || !editStructure || !sizeRecord) return 0;
    const uint16_t* size = static_cast<const uint16_t*>(sizeRecord);
    GlimmetEditStructure* record = RecordOf(editStructure);
    record->Flags |= FLAG_RESIZE;
    record->Width = size[2];   // offset 4
    record->Height = size[3];  // offset 6
    return 0;
}

PLUGIN_EXPORT void GetObjectRect(EditorContext*, RECT* rect, intptr_t, void* editStructure) {
    if (!rect || !editStructure) return;
    const GlimmetEditStructure* record = RecordOf(editStructure);
    rect->right = rect->left + record->Width;
    rect->bottom = rect->top + record->Height;
}

// The icon, and the picture's file title as the object's default name: the
// host's buffer gets at most 23 bytes, so a title of 23 characters or more
// fills them without a NUL.
PLUGIN_EXPORT intptr_t MakeIcon(EditorContext*, void* iconBuffer, char* nameBuffer, intptr_t, void* editStructure) {
    const intptr_t result = CopyIconResource(iconBuffer);
    if (!nameBuffer || !editStructure) return result;
    char name[FileNameCapacity];
    ReadStoredName(editStructure, name);
    if (name[0]) FileTitle(name, nameBuffer, DefaultNameBytes);
    return result;
}

PLUGIN_EXPORT void AppendPopup(EditorContext*, HMENU popupMenu, intptr_t, intptr_t, intptr_t) {
    if (!popupMenu) return;
    for (UINT command : kHostPopupCommandsRemoved) RemoveMenu(popupMenu, command, MF_BYCOMMAND);
}

PLUGIN_EXPORT intptr_t UsesFile(const char* fileName) {
    if (!fileName || strnlen(fileName, FileNameCapacity) > MaxFileNameLength) return 0;  // a record cannot hold it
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
    char name[FileNameCapacity];
    ReadStoredName(editStructure, name);  // a name without its NUL is none
    if (!name[0]) return;
    GlimmetEditStructure* record = RecordOf(editStructure);
    renameFunction(renameParam, record->FileName);
    const size_t length = strnlen(record->FileName, FileNameCapacity);
    if (length <= MaxFileNameLength) record->Header.Size = uint16_t(length + EditStructureSizeOverName);
}

PLUGIN_EXPORT HGLOBAL UpdateEditStructure(EditorContext*, void* oldEditStructure) {
    return ConvertEditStructure(oldEditStructure, GlobalAlloc);
}
