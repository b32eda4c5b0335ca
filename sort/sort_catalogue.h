// The Sort object's events by code. The catalogue's rows and the routine
// tables are in this order.
#pragma once

#include <stddef.h>

#include "records.h"

enum class SortCondition : int16_t { CompareValue, CompareSortedValue, CompareAddress, HasBeenSorted };
enum class SortAction : int16_t { Set, SortIncreasing, Resize, Clear, Add, Sub, SortDecreasing };
enum class SortExpression : int16_t {
    GetValue,
    GetSorted,
    GetAddress,
    ArraySize,
    FindUnsorted,
    FindSorted,
    FindIndex,
    SortedCount,
};

constexpr size_t SortConditionCount = size_t(SortCondition::HasBeenSorted) + 1;
constexpr size_t SortActionCount = size_t(SortAction::SortDecreasing) + 1;
constexpr size_t SortExpressionCount = size_t(SortExpression::SortedCount) + 1;

// Entry n is the routine of the event whose code is n. Every plug-in keeps
// these names, with external linkage: the product check finds the tables by
// name to read each routine's code.
extern const ConditionRoutine ConditionRoutines[SortConditionCount];
extern const ActionRoutine ActionRoutines[SortActionCount];
extern const ExpressionRoutine ExpressionRoutines[SortExpressionCount];
