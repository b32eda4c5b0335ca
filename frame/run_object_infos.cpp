#include "run_object_infos.h"

void FillRunObjectInfos(RunObjectInfos* infos, const ConditionRoutine* conditions, size_t conditionCount,
                        const ActionRoutine* actions, size_t actionCount, const ExpressionRoutine* expressions,
                        size_t expressionCount, const RunObjectFacts& facts) {
    if (!infos) return;
    infos->ConditionRoutines = conditions;
    infos->ActionRoutines = actions;
    infos->ExpressionRoutines = expressions;
    infos->ConditionCount = uint16_t(conditionCount);
    infos->ActionCount = uint16_t(actionCount);
    infos->ExpressionCount = uint16_t(expressionCount);
    infos->EditStructureSize = facts.EditStructureSize;
    infos->CapabilityFlags = facts.CapabilityFlags;
    if (facts.Priority != PriorityLeftToHost) infos->PriorityByte = uint8_t(facts.Priority);
    infos->OptionFlags = facts.OptionFlags;
    infos->Identifier = facts.Identifier;
    infos->EditStructureVersion = facts.EditStructureVersion;
}
