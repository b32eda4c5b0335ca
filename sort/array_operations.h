// What the Sort object's routines do to an instance's three arrays: set, add
// and subtract elements, clear, resize, sort a range, read and search. All
// positions are one-based; arrays are owned by the instance.
#pragma once

#include <stdint.h>

#include "sort_order.h"
#include "sort_records.h"

// An array is given up, as if its allocation had failed, when its bytes
// would not fit in a signed 32-bit count: no 32-bit process could hold it,
// and the test build behaves the same way.
constexpr int32_t kMaxArrayElements = INT32_MAX / 4;

// Creation: an all-zero array of arraySize elements, nothing sorted. A
// negative size gives an empty array; so does a failed allocation.
void InitialiseSortData(SortRunData* data, int32_t arraySize);
// Frees every array and leaves an empty, unsorted object.
void ReleaseSortData(SortRunData* data);

// Element `position` (one-based) of Values := value, += value or -= value,
// wrapping at 32 bits. Positions outside 1..ArraySize change nothing.
void SetElement(SortRunData* data, int32_t position, int32_t value);
void AddToElement(SortRunData* data, int32_t position, int32_t value);
void SubtractFromElement(SortRunData* data, int32_t position, int32_t value);

// Zeroes every element of Values and ends the sorted state.
void ClearArrays(SortRunData* data);
// New all-zero array of `size` elements (0: none) and no sorted state. A
// negative size, or a size whose array cannot be allocated, changes nothing.
void ResizeArray(SortRunData* data, int32_t size);
// Copies positions from..to of Values with their addresses and sorts them.
// Unless 1 <= from < to <= ArraySize, or when the copies cannot be
// allocated, nothing changes and an earlier sorted state stays.
void SortRange(SortRunData* data, int32_t from, int32_t to, SortOrder order);

// Element `position` (one-based) of each array, 0 outside it.
int32_t ValueAt(const SortRunData* data, int32_t position);
int32_t SortedValueAt(const SortRunData* data, int32_t position);
int32_t AddressAt(const SortRunData* data, int32_t position);

// The sizes of the array and of the sorted copy, and whether there is one.
inline int32_t ArraySizeOf(const SortRunData* data) { return data->ArraySize; }
inline int32_t SortedCountOf(const SortRunData* data) { return data->SortedCount; }
inline bool HasBeenSorted(const SortRunData* data) { return data->SortedCount > 0; }

// One-based position of value: -1 when the array is empty, 0 when not found.
// Values and Addresses are searched from the first element; SortedValues by
// a binary search that assumes increasing order, whatever the last sort was.
int32_t FindInValues(const SortRunData* data, int32_t value);
int32_t FindInSortedValues(const SortRunData* data, int32_t value);
int32_t FindInAddresses(const SortRunData* data, int32_t value);
