// The run-time services of the host that a plug-in calls through the
// RunHeader of its instance: a redraw of the instance, a condition raised at
// once, and the bracket the host wants around a dialog the instance shows.
// Each is skipped when the host gave the instance no RunHeader, or the
// RunHeader no such function.
#pragma once

#include <stdint.h>

#include "records.h"
#include "scope.h"

inline RunHeader* RunHeaderOf(RunObjectData* instance) { return reinterpret_cast<ObjectHeader*>(instance)->RunHeader; }

// RedrawObject(instance, 0, 0): the host calls DisplayRunObject again.
inline void RequestRedraw(RunObjectData* instance) {
    RunHeader* run = RunHeaderOf(instance);
    if (run && run->RedrawObject) run->RedrawObject(instance, 0, 0);
}

// GenerateEvent(instance, condition, 0): the host evaluates the condition's
// events at once.
inline void GenerateEvent(RunObjectData* instance, int32_t condition) {
    RunHeader* run = RunHeaderOf(instance);
    if (run && run->GenerateEvent) run->GenerateEvent(instance, condition, 0);
}

struct EndModal {
    void operator()(RunObjectData* instance) const {
        RunHeader* run = RunHeaderOf(instance);
        if (run && run->EndModal) run->EndModal(instance, 0, 0);
    }
};

// BeginModal(instance, 0, 0) for the scope, EndModal(instance, 0, 0) when it
// ends: a system dialog the instance shows runs inside.
class ModalBracket : private Scope<RunObjectData*, EndModal> {
public:
    explicit ModalBracket(RunObjectData* instance) : Scope(instance) {
        RunHeader* run = RunHeaderOf(instance);
        if (run && run->BeginModal) run->BeginModal(instance, 0, 0);
    }
};
