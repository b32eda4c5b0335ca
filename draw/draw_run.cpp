// The Draw object's run-time exports: the thread's drawing state and an
// instance's paper (the frame has the ones that do nothing, and the
// catalogue; the editor's are in draw_edit.cpp).
#include "draw_context.h"
#include "draw_records.h"
#include "draw_routines.h"
#include "exports.h"
#include "run_object_infos.h"

// FindContext serves the thread's drawing state to the exports below; this call and Free bracket
// its life.
PLUGIN_EXPORT intptr_t Initialize(intptr_t, intptr_t) { return InitializeContext(); }

PLUGIN_EXPORT intptr_t Free(intptr_t) { return FreeContext(); }

PLUGIN_EXPORT intptr_t GetRunObjectDataSize(intptr_t, intptr_t) { return sizeof(ObjectHeader); }

PLUGIN_EXPORT intptr_t GetRunObjectInfos(intptr_t, RunObjectInfos* infos) {
    // The braced values end with settings version 1, the capability flags, option flags 0 and
    // priority 100.
    FillRunObjectInfos(infos, ConditionRoutines, ActionRoutines, ExpressionRoutines,
                       {FourLetterIdentifier('D', 'R', 'A', 'W'), sizeof(DrawEditStructure), 1,
                        CapabilityWindowProc | CapabilityBit1, 0, 100});
    return 1;
}

PLUGIN_EXPORT intptr_t CreateRunObject(RunObjectData* instance, void* editStructure, CreationRecord*) {
    // No record, or one too short for its header, makes no paper.
    if (!StoredRecordHolds(editStructure, sizeof(EditStructureHeader))) return -1;
    const DrawEditStructure settings = ReadDrawSettings(editStructure);
    ObjectHeader* header = reinterpret_cast<ObjectHeader*>(instance);
    header->Width = settings.Width;
    header->Height = settings.Height;
    DrawContext* context = FindContext();
    if (!context || !CreatePaper(*context, instance, settings)) return -1;
    return 0;
}

PLUGIN_EXPORT intptr_t DestroyRunObject(RunObjectData* instance, intptr_t) {
    DrawContext* context = FindContext();
    // An instance whose creation failed owns no paper, so destroying it also reports -1.
    if (!context || !RemovePaper(*context, instance)) return -1;
    return 0;
}

PLUGIN_EXPORT intptr_t HandleRunObject(RunObjectData*) { return 1; }

PLUGIN_EXPORT intptr_t DisplayRunObject(RunObjectData* instance) {
    DrawContext* context = FindContext();
    // Without a context or a paper nothing is drawn, yet the result is still 0.
    Paper* paper = context ? FindPaper(*context, instance) : nullptr;
    if (paper) DisplayPaper(*context, *paper);
    return 0;
}
