// A minimal plug-in for testing the stand-in host and the player on their
// own: it answers every call in a way a test can see.
#include <stdio.h>
#include <string.h>
#include <windows.h>
#include <commdlg.h>

#include "records.h"

#pragma pack(push, 1)
struct ProbeData {
    ObjectHeader Header;
    int32_t Created;
    int32_t FromEdit;    // the i32 at offset 8 of the EditStructure
    int32_t MouseMoves;  // WM_MOUSEMOVE seen by WindowProc
    int32_t LastMouseX;
    int32_t LastMouseY;
};
#pragma pack(pop)

namespace {

int g_initializeCount = 0;
int g_killCount = 0;
ProbeData* g_lastInstance = nullptr;

intptr_t __stdcall ConditionIsCreated(RunObjectData* instance, intptr_t, intptr_t) {
    return reinterpret_cast<ProbeData*>(instance)->Created;
}

// Raises condition 0 and asks for a redraw.
intptr_t __stdcall ActionSignal(RunObjectData* instance, intptr_t, intptr_t) {
    RunHeader* header = reinterpret_cast<ObjectHeader*>(instance)->RunHeader;
    header->GenerateEvent(instance, 0, 0);
    header->RedrawObject(instance, 0, 0);
    return 0;
}

// Returns its first parameter plus the length of the text the second points to.
intptr_t __stdcall ActionMeasure(RunObjectData* instance, intptr_t value, intptr_t text) {
    return value + (text ? intptr_t(strlen(reinterpret_cast<const char*>(text))) : 0);
}

intptr_t __stdcall ActionModal(RunObjectData* instance, intptr_t, intptr_t) {
    RunHeader* header = reinterpret_cast<ObjectHeader*>(instance)->RunHeader;
    header->BeginModal(instance, 0, 0);
    header->EndModal(instance, 0, 0);
    return 0;
}

intptr_t __stdcall ExpressionDifference(RunObjectData* instance, intptr_t ref) {
    const int32_t a = ReadExpressionParameter(instance, ref);
    const int32_t b = ReadExpressionParameter(instance, ref);
    return a - b;
}

intptr_t __stdcall ExpressionText(RunObjectData* instance, intptr_t ref) {
    const int32_t n = ReadExpressionParameter(instance, ref);
    RunHeader* header = reinterpret_cast<ObjectHeader*>(instance)->RunHeader;
    char* buffer = reinterpret_cast<char*>(header->GetStringBuffer(instance, 512, 0));
    if (buffer) snprintf(buffer, 512, "value %d", n);
    return reinterpret_cast<intptr_t>(buffer);
}

intptr_t __stdcall ExpressionMouseMoves(RunObjectData* instance, intptr_t) {
    return reinterpret_cast<ProbeData*>(instance)->MouseMoves;
}

intptr_t __stdcall ExpressionInitializeCount(RunObjectData*, intptr_t) { return g_initializeCount; }

const ConditionRoutine kConditions[] = {ConditionIsCreated};
const ActionRoutine kActions[] = {ActionSignal, ActionMeasure, ActionModal};
const ExpressionRoutine kExpressions[] = {ExpressionDifference, ExpressionText, ExpressionMouseMoves,
                                          ExpressionInitializeCount};

}  // namespace

extern "C" {

uint32_t __stdcall GetInfos(int32_t which) { return which == 0 ? 0x0300 : 0; }

uint16_t __stdcall GetRunObjectDataSize(void*, void*) { return sizeof(ProbeData); }

uint16_t __stdcall GetRunObjectInfos(void*, RunObjectInfos* infos) {
    infos->ConditionRoutines = kConditions;
    infos->ActionRoutines = kActions;
    infos->ExpressionRoutines = kExpressions;
    infos->ConditionCount = 1;
    infos->ActionCount = 3;
    infos->ExpressionCount = 4;
    infos->EditStructureSize = 12;
    infos->EditStructureVersion = 3;
    infos->Identifier = FourLetterIdentifier('P', 'R', 'O', 'B');
    return 1;
}

int16_t __stdcall CreateRunObject(RunObjectData* instance, const uint8_t* edit, void*) {
    ProbeData* data = reinterpret_cast<ProbeData*>(instance);
    data->Created = 1;
    memcpy(&data->FromEdit, edit + 8, 4);
    g_lastInstance = data;
    const EditStructureHeader* header = reinterpret_cast<const EditStructureHeader*>(edit);
    // Fails when asked to, so the host's keeping of failed instances shows.
    return data->FromEdit == -1 ? -1 : int16_t(header->Version);
}

int16_t __stdcall DestroyRunObject(RunObjectData* instance, int32_t) {
    if (g_lastInstance == reinterpret_cast<ProbeData*>(instance)) g_lastInstance = nullptr;
    return 7;
}

// Exported by the partial probe only, which has no DestroyRunObject: the
// host's call of that one fails after this one.
int16_t __stdcall KillBackground(RunObjectData*) {
    ++g_killCount;
    return 0;
}

// KillBackground calls so far (partial probe).
int32_t __stdcall KillCount() { return g_killCount; }

int32_t __stdcall Initialize(int32_t, int32_t) {
    ++g_initializeCount;
    return 0;
}

int32_t __stdcall Free(int32_t) {
    --g_initializeCount;
    return 0;
}

int32_t __stdcall WindowProc(RunHeader* header, HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_MOUSEMOVE && g_lastInstance && window == RunFrameWindowHandle(header)) {
        g_lastInstance->MouseMoves++;
        g_lastInstance->LastMouseX = int16_t(LOWORD(lParam));
        g_lastInstance->LastMouseY = int16_t(HIWORD(lParam));
    }
    return 0;
}

// --- edit time: what the host's editor side does with a plug-in's calls --------

// Asks for a file with the system's file-open dialog and keeps its path
// after the record's header; -1 when the dialog was cancelled.
intptr_t __stdcall CreateObject(EditorContext* context, intptr_t, uint8_t* record) {
    const EditStructureHeader* header = reinterpret_cast<const EditStructureHeader*>(record);
    char path[MAX_PATH] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = context->MainWindow;
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_EXPLORER;
    if (!GetOpenFileNameA(&dialog)) return -1;
    if (header->Size > 8) snprintf(reinterpret_cast<char*>(record + 8), header->Size - 8, "%s", path);
    return 0;
}

// Records of Version 2 are taken as they are; others come back as Version
// 2 with their Size grown by 4 and those bytes 0x7F.
HGLOBAL __stdcall UpdateEditStructure(EditorContext*, const uint8_t* record) {
    const EditStructureHeader* old = reinterpret_cast<const EditStructureHeader*>(record);
    if (old->Version == 2) return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, old->Size + 4u);
    uint8_t* bytes = block ? static_cast<uint8_t*>(GlobalLock(block)) : nullptr;
    if (!bytes) return nullptr;
    memcpy(bytes, record, old->Size);
    memset(bytes + old->Size, 0x7F, 4);
    EditStructureHeader* converted = reinterpret_cast<EditStructureHeader*>(bytes);
    converted->Size = uint16_t(old->Size + 4);
    converted->Version = 2;
    GlobalUnlock(block);
    return block;
}

typedef intptr_t(__stdcall* ImageFunction)(uint16_t* image, intptr_t zero, intptr_t param1, intptr_t param2);

// The name after the header goes to the host's rename function.
void __stdcall UpdateFileNames(EditorContext*, intptr_t renameParam, uint8_t* record,
                               intptr_t(__stdcall* rename)(intptr_t, char*)) {
    rename(renameParam, reinterpret_cast<char*>(record + 8));
}

// Two images: the number at offset 10 of the record and one the probe keeps
// itself, outside any record. The first error is undone and returned.
intptr_t __stdcall EnumElts(EditorContext*, uint8_t* record, ImageFunction enumerate, ImageFunction undo,
                            intptr_t param1, intptr_t param2) {
    static uint16_t ownImage = 9;
    uint16_t* images[2] = {reinterpret_cast<uint16_t*>(record + 10), &ownImage};
    for (uint16_t* image : images) {
        const intptr_t error = enumerate(image, 0, param1, param2);
        if (error != 0) {
            undo(image, 0, param1, param2);
            return error;
        }
    }
    return 0;
}

}  // extern "C"
