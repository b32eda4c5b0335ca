// The Sort object's events by code. The catalogue's rows and the routine
// tables (sort_routines.h) are in this order.
#pragma once

#include <stddef.h>
#include <stdint.h>

enum class SortCondition : int16_t { CompareValue, CompareSortedValue, CompareAddress, HasBeenSorted };
enum class SortAction : int16_t { Set, SortIncreasing, Resize, Clear, Add, Sub, SortDecreasing };
enum class SortExpression : int16_t {
    GetValue,
    GetSorted,
    GetAddress,
    ArraySize,
    FindInValues,
    FindInSortedValues,
    FindInAddresses,
    SortedCount,
};

constexpr size_t kSortConditionCount = size_t(SortCondition::HasBeenSorted) + 1;
constexpr size_t kSortActionCount = size_t(SortAction::SortDecreasing) + 1;
constexpr size_t kSortExpressionCount = size_t(SortExpression::SortedCount) + 1;
