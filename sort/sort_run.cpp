// The Sort object at run time: instance life, the routine tables and the
// exports the run-time engine calls. Parameters arrive as 32-bit values; the
// routines take their low 32 bits as signed integers.
#include "exports.h"
#include "run_object_infos.h"
#include "sort_catalogue.h"
#include "sort_data.h"

namespace {

SortRunData* Sort(RunObjectData* data) { return reinterpret_cast<SortRunData*>(data); }
int32_t Int(intptr_t parameter) { return int32_t(parameter); }

// --- Conditions: the element to compare, or whether a sort was made -------
intptr_t __stdcall CompareValue(RunObjectData* data, intptr_t position, intptr_t) {
    return ValueAt(Sort(data), Int(position));
}
intptr_t __stdcall CompareSortedValue(RunObjectData* data, intptr_t position, intptr_t) {
    return SortedValueAt(Sort(data), Int(position));
}
intptr_t __stdcall CompareAddress(RunObjectData* data, intptr_t position, intptr_t) {
    return AddressAt(Sort(data), Int(position));
}
intptr_t __stdcall HasBeenSorted(RunObjectData* data, intptr_t, intptr_t) {
    return Sort(data)->SortedCount > 0 ? 1 : 0;
}

// --- Actions ---------------------------------------------------------------
intptr_t __stdcall SetValue(RunObjectData* data, intptr_t position, intptr_t value) {
    SetElement(Sort(data), Int(position), Int(value));
    return 0;
}
intptr_t __stdcall SortIncreasing(RunObjectData* data, intptr_t from, intptr_t to) {
    SortRange(Sort(data), Int(from), Int(to), SortOrder::Increasing);
    return 0;
}
intptr_t __stdcall Resize(RunObjectData* data, intptr_t size, intptr_t) {
    ResizeArray(Sort(data), Int(size));
    return 0;
}
intptr_t __stdcall Clear(RunObjectData* data, intptr_t, intptr_t) {
    ClearArrays(Sort(data));
    return 0;
}
intptr_t __stdcall AddValue(RunObjectData* data, intptr_t position, intptr_t value) {
    AddToElement(Sort(data), Int(position), Int(value));
    return 0;
}
intptr_t __stdcall SubValue(RunObjectData* data, intptr_t position, intptr_t value) {
    SubtractFromElement(Sort(data), Int(position), Int(value));
    return 0;
}
intptr_t __stdcall SortDecreasing(RunObjectData* data, intptr_t from, intptr_t to) {
    SortRange(Sort(data), Int(from), Int(to), SortOrder::Decreasing);
    return 0;
}

// --- Expressions: a parameter is read before anything else -----------------
template <int32_t (*Answer)(const SortRunData*, int32_t)>
intptr_t __stdcall OfParameter(RunObjectData* data, intptr_t parameters) {
    const int32_t parameter = ReadExpressionParameter(data, parameters);
    return Answer(Sort(data), parameter);
}
intptr_t __stdcall GetArraySize(RunObjectData* data, intptr_t) { return Sort(data)->ArraySize; }
intptr_t __stdcall GetSortedCount(RunObjectData* data, intptr_t) { return Sort(data)->SortedCount; }

constexpr uint16_t kEditStructureSize = sizeof(SortEditStructure);

// The array size a stored record asks for; a record too short to hold it
// gives an empty array rather than a read past its end.
int32_t StoredArraySize(const void* editStructure) {
    const SortEditStructure* settings = static_cast<const SortEditStructure*>(editStructure);
    if (!settings || settings->Header.Size < kEditStructureSize) return 0;
    return settings->ArraySize;
}

}  // namespace

const ConditionRoutine ConditionRoutines[kSortConditionCount] = {CompareValue, CompareSortedValue, CompareAddress,
                                                                 HasBeenSorted};
const ActionRoutine ActionRoutines[kSortActionCount] = {SetValue, SortIncreasing, Resize,        Clear,
                                                        AddValue, SubValue,       SortDecreasing};
const ExpressionRoutine ExpressionRoutines[kSortExpressionCount] = {
    OfParameter<ValueAt>,      OfParameter<SortedValueAt>,      OfParameter<AddressAt>,       GetArraySize,
    OfParameter<FindInValues>, OfParameter<FindInSortedValues>, OfParameter<FindInAddresses>, GetSortedCount};

PLUGIN_EXPORT intptr_t GetRunObjectDataSize(intptr_t, intptr_t) { return sizeof(SortRunData); }

PLUGIN_EXPORT intptr_t GetRunObjectInfos(intptr_t, RunObjectInfos* infos) {
    FillRunObjectInfos(infos, ConditionRoutines, ActionRoutines, ExpressionRoutines,
                       {FourLetterIdentifier('S', 'O', 'R', 'T'), kEditStructureSize, 0, 0, 0, 100});
    return 1;
}

PLUGIN_EXPORT intptr_t CreateRunObject(RunObjectData* data, void* editStructure, CreationRecord*) {
    InitialiseSortData(Sort(data), StoredArraySize(editStructure));
    return 0;
}

PLUGIN_EXPORT intptr_t DestroyRunObject(RunObjectData* data, intptr_t) {
    ReleaseSortData(Sort(data));
    return 0;
}

// The object draws nothing and has no per-frame work.
PLUGIN_EXPORT intptr_t HandleRunObject(RunObjectData*) { return 1; }
PLUGIN_EXPORT intptr_t DisplayRunObject(RunObjectData*) { return 0; }
