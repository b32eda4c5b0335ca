// The Glimmet object's own exports; the frame supplies the catalogue and
// the exports every object shares.
#include <windows.h>

#include "display.h"
#include "events.h"
#include "exports.h"
#include "glimmet_data.h"
#include "instance.h"
#include "run_object_infos.h"

namespace {

// The background exports go with CapabilityBackground; the other bits and
// the options are what the host expects of this object.
const uint16_t kCapabilities =
    CapabilityBackground | CapabilityBit4 | CapabilityBit8 | CapabilityBit9 | CapabilityBit10;
const uint16_t kOptions = 0x0043;

}  // namespace

// --- run time ------------------------------------------------------------------

PLUGIN_EXPORT intptr_t GetRunObjectDataSize(intptr_t, intptr_t) { return sizeof(GlimmetRunData); }

PLUGIN_EXPORT intptr_t GetRunObjectInfos(intptr_t, RunObjectInfos* infos) {
    // The host's PriorityByte is left as it is.
    FillRunObjectInfos(infos, ConditionRoutines, ActionRoutines, ExpressionRoutines,
                       {FourLetterIdentifier('G', 'L', 'I', 'M'), EditStructureMaxSize, EditStructureVersion2,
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

// --- edit time: the calls this object answers without doing anything --------------

PLUGIN_EXPORT void InitObject(intptr_t, intptr_t, intptr_t, intptr_t) {}
PLUGIN_EXPORT void ReinitObject(intptr_t, intptr_t, intptr_t, intptr_t) {}
PLUGIN_EXPORT void RemoveObject(EditorContext*, intptr_t, void*, intptr_t) {}

PLUGIN_EXPORT intptr_t InitParameter(EditorContext*, intptr_t, intptr_t) { return 0; }
PLUGIN_EXPORT intptr_t EditParameter(EditorContext*, intptr_t, intptr_t) { return 0; }
PLUGIN_EXPORT intptr_t GetParameterString(EditorContext*, intptr_t, intptr_t, intptr_t) { return 0; }
