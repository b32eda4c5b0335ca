// The frame's exports that vistane.def lists. The linker takes archive
// members only for symbols something refers to, and a .def name alone does
// not count: this table refers to each, so the frame's library supplies them.
#include "exports.h"

__attribute__((used)) extern const void* const GlimmetFrameExports[] = {
    reinterpret_cast<const void*>(&GetInfos),
    reinterpret_cast<const void*>(&DefaultOI),
    reinterpret_cast<const void*>(&LoadObject),
    reinterpret_cast<const void*>(&UnloadObject),
    reinterpret_cast<const void*>(&PutObject),
    reinterpret_cast<const void*>(&RebuildExt),
    reinterpret_cast<const void*>(&EndModifyObject),
    reinterpret_cast<const void*>(&IsTransparent),
    reinterpret_cast<const void*>(&PrepareToWriteObject),
    reinterpret_cast<const void*>(&GetObjInfos),
    reinterpret_cast<const void*>(&ReInitRunObject),
    reinterpret_cast<const void*>(&PauseRunObject),
    reinterpret_cast<const void*>(&ContinueRunObject),
    reinterpret_cast<const void*>(&GetConditionMenu),
    reinterpret_cast<const void*>(&GetActionMenu),
    reinterpret_cast<const void*>(&GetExpressionMenu),
    reinterpret_cast<const void*>(&GetConditionCodeFromMenu),
    reinterpret_cast<const void*>(&GetActionCodeFromMenu),
    reinterpret_cast<const void*>(&GetExpressionCodeFromMenu),
    reinterpret_cast<const void*>(&GetConditionString),
    reinterpret_cast<const void*>(&GetActionString),
    reinterpret_cast<const void*>(&GetExpressionString),
    reinterpret_cast<const void*>(&GetConditionTitle),
    reinterpret_cast<const void*>(&GetActionTitle),
    reinterpret_cast<const void*>(&GetExpressionTitle),
    reinterpret_cast<const void*>(&GetConditionInfos),
    reinterpret_cast<const void*>(&GetActionInfos),
    reinterpret_cast<const void*>(&GetExpressionInfos),
};
