// The Sort object at run time: what it tells the host once, and the life of
// an instance. The routines are in sort_routines.cpp.
#include "array_operations.h"
#include "exports.h"
#include "run_object_infos.h"
#include "sort_records.h"
#include "sort_routines.h"

namespace {

constexpr uint16_t kEditStructureSize = sizeof(SortEditStructure);

SortRunData* Sort(RunObjectData* data) { return reinterpret_cast<SortRunData*>(data); }

}  // namespace

PLUGIN_EXPORT intptr_t GetRunObjectDataSize(intptr_t, intptr_t) { return sizeof(SortRunData); }

PLUGIN_EXPORT intptr_t GetRunObjectInfos(intptr_t, RunObjectInfos* infos) {
    FillRunObjectInfos(infos, ConditionRoutines, ActionRoutines, ExpressionRoutines,
                       {FourLetterIdentifier('S', 'O', 'R', 'T'), kEditStructureSize, 0, 0, 0, 100});
    return 1;
}

PLUGIN_EXPORT intptr_t CreateRunObject(RunObjectData* data, void* editStructure, CreationRecord*) {
    InitialiseSortData(Sort(data), ReadSortSettings(editStructure).ArraySize);
    return 0;
}

PLUGIN_EXPORT intptr_t DestroyRunObject(RunObjectData* data, intptr_t) {
    ReleaseSortData(Sort(data));
    return 0;
}

// The object draws nothing and has no per-frame work.
PLUGIN_EXPORT intptr_t HandleRunObject(RunObjectData*) { return 1; }
PLUGIN_EXPORT intptr_t DisplayRunObject(RunObjectData*) { return 0; }
