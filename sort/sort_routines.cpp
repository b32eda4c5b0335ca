// The Sort object's conditions, actions and expressions, in code order: each
// an operation on the instance's arrays (array_operations.h), read through
// the frame's adapters. Parameters are 32-bit integers; an expression reads
// its own through the host before anything else.
#include "sort_routines.h"

#include "array_operations.h"
#include "routines.h"

namespace {

// The instance is its arrays.
using Arrays = InstanceData<SortRunData>;

}  // namespace

// Conditions: the element to compare (the host compares it with the second
// parameter), or whether a sort was made.
const ConditionRoutine ConditionRoutines[kSortConditionCount] = {
    Condition<Arrays, ValueAt>,
    Condition<Arrays, SortedValueAt>,
    Condition<Arrays, AddressAt>,
    Condition<Arrays, HasBeenSorted>,
};

const ActionRoutine ActionRoutines[kSortActionCount] = {
    Action<Arrays, SetElement>,
    Action<Arrays, SortRange, SortOrder::Increasing>,
    Action<Arrays, ResizeArray>,
    Action<Arrays, ClearArrays>,
    Action<Arrays, AddToElement>,
    Action<Arrays, SubtractFromElement>,
    Action<Arrays, SortRange, SortOrder::Decreasing>,
};

const ExpressionRoutine ExpressionRoutines[kSortExpressionCount] = {
    Expression<Arrays, ValueAt>,         Expression<Arrays, SortedValueAt>, Expression<Arrays, AddressAt>,
    Expression<Arrays, ArraySizeOf>,     Expression<Arrays, FindInValues>,  Expression<Arrays, FindInSortedValues>,
    Expression<Arrays, FindInAddresses>, Expression<Arrays, SortedCountOf>,
};
