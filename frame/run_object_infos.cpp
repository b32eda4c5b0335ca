/*
 * Copies an object's table addresses, entry counts and fixed facts into the host's record. The
 * tables are kept by address, so they must outlive the host's use of the record.
 */
#include "run_object_infos.h"

void FillRunObjectInfos(RunObjectInfos* infos, const ConditionRoutine* conditions, size_t conditionCount,
                        const ActionRoutine* actions, size_t actionCount, const ExpressionRoutine* expressions,
                        size_t expressionCount, const RunObjectFacts& facts) {
    if (!infos) return;
    infos->ConditionRoutines = conditions;
    infos->ActionRoutines = actions;
    infos->ExpressionRoutines = expressions;
    // The record counts entries in 16 bits, so a table may have at most 65535.
    infos->ConditionCount = uint16_t(conditionCount);
    infos->ActionCount = uint16_t(actionCount);
    infos->ExpressionCount = uint16_t(expressionCount);
    infos->EditStructureSize = facts.editStructureSize;
    infos->CapabilityFlags = facts.capabilityFlags;
    // An int lets -1 stand apart from the byte values 0 to 255.
    if (facts.priority != kPriorityLeftToHost) infos->PriorityByte = uint8_t(facts.priority);
    infos->OptionFlags = facts.optionFlags;
    infos->Identifier = facts.identifier;
    infos->EditStructureVersion = facts.editStructureVersion;
}
