// What every object tells the host once at run time: its routine tables and
// the fixed facts of its RunObjectInfos record.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records.h"

// Bits of RunObjectInfos::CapabilityFlags. The host gives them their
// meaning; an object declares the ones that go with exports it has, and
// writes the others as the host expects them of it.
enum : uint16_t {
    CapabilityBit1 = 0x0002,
    CapabilityBackground = 0x0004,  // SaveBackground, RestoreBackground, KillBackground
    CapabilityBit4 = 0x0010,
    CapabilityWindowProc = 0x0080,  // WindowProc
    CapabilityBit8 = 0x0100,
    CapabilityBit9 = 0x0200,
    CapabilityBit10 = 0x0400,
};

// PriorityByte left as the host set it.
constexpr int kPriorityLeftToHost = -1;

// An object's fixed answers: its identifier first, then the fields of the
// record that FillRunObjectInfos takes from them.
struct RunObjectFacts {
    uint32_t identifier;  // four letters, made by FourLetterIdentifier (records.h)
    uint16_t editStructureSize;
    uint16_t editStructureVersion;
    uint16_t capabilityFlags;
    uint16_t optionFlags;
    int priority;  // 0 to 255, or kPriorityLeftToHost
};

// Fills the record from the tables and the facts; the byte after
// PriorityByte is the host's and stays as it is. A null record is left alone.
void FillRunObjectInfos(RunObjectInfos* infos, const ConditionRoutine* conditions, size_t conditionCount,
                        const ActionRoutine* actions, size_t actionCount, const ExpressionRoutine* expressions,
                        size_t expressionCount, const RunObjectFacts& facts);

template <size_t C, size_t A, size_t E>
void FillRunObjectInfos(RunObjectInfos* infos, const ConditionRoutine (&conditions)[C],
                        const ActionRoutine (&actions)[A], const ExpressionRoutine (&expressions)[E],
                        const RunObjectFacts& facts) {
    FillRunObjectInfos(infos, conditions, C, actions, A, expressions, E, facts);
}
