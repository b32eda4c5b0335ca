// The Glimmet object's run-time exports: an instance's life, its display
// and the background under it. The frame supplies the catalogue and the
// exports every object shares; the editor's are in glimmet_edit.cpp.
#include <windows.h>

#include "display.h"
#include "exports.h"
#include "glimmet_records.h"
#include "glimmet_routines.h"
#include "instance.h"
#include "run_object_infos.h"

namespace {

// The background exports go with CapabilityBackground; the other bits and
// the options are what the host expects of this object.
const uint16_t kCapabilities =
    CapabilityBackground | CapabilityBit4 | CapabilityBit8 | CapabilityBit9 | CapabilityBit10;
const uint16_t kOptions = 0x0043;

}  // namespace

PLUGIN_EXPORT intptr_t GetRunObjectDataSize(intptr_t, intptr_t) { return sizeof(GlimmetRunData); }

PLUGIN_EXPORT intptr_t GetRunObjectInfos(intptr_t, RunObjectInfos* infos) {
    // The host's PriorityByte is left as it is.
    FillRunObjectInfos(infos, ConditionRoutines, ActionRoutines, ExpressionRoutines,
                       {FourLetterIdentifier('G', 'L', 'I', 'M'), kEditStructureMaxSize, kEditStructureVersion2,
                        kCapabilities, kOptions, kPriorityLeftToHost});
    return 1;
}

PLUGIN_EXPORT intptr_t CreateRunObject(RunObjectData* data, void* editStructure, CreationRecord* creation) {
    InitialiseInstance(GlimmetOf(data), editStructure, creation);
    return 0;
}

PLUGIN_EXPORT intptr_t DestroyRunObject(RunObjectData* data, intptr_t) {
    ReleaseInstance(GlimmetOf(data));
    return 0;
}

PLUGIN_EXPORT intptr_t HandleRunObject(RunObjectData* data) {
    FollowDirection(GlimmetOf(data));
    return 0;
}

PLUGIN_EXPORT intptr_t DisplayRunObject(RunObjectData* data) {
    DisplayPicture(GlimmetOf(data));
    return 0;
}

PLUGIN_EXPORT intptr_t SaveBackground(RunObjectData* data) {
    SaveObjectBackground(GlimmetOf(data));
    return 0;
}

PLUGIN_EXPORT intptr_t RestoreBackground(RunObjectData* data) {
    RestoreObjectBackground(GlimmetOf(data));
    return 0;
}

PLUGIN_EXPORT intptr_t KillBackground(RunObjectData* data) {
    KillObjectBackground(GlimmetOf(data));
    return 0;
}
