// The Sort object's instance: an array of 32-bit integers with one-based
// positions, and the sorted copy of a range with the address each sorted
// value came from.
#pragma once

#include <stdint.h>

#include "range_sort.h"
#include "records.h"

#pragma pack(push, 1)
struct SortRunData {
    ObjectHeader Header;
    int32_t ArraySize;      // elements of Values; never negative
    int32_t SortedCount;    // elements of SortedValues and Addresses; 0 = not sorted
    int32_t* Values;        // ArraySize elements; none when ArraySize is 0
    int32_t* SortedValues;  // the last sort's copy, or none
    int32_t* Addresses;     // one-based position in Values of each sorted value, or none
};

// The settings the host stores for a Sort object.
struct SortEditStructure {
    EditStructureHeader Header;
    uint16_t Reserved08;  // 0 from CreateObject, not used otherwise
    uint16_t Reserved0A;  // idem
    int16_t Width;        // 0x0C: rectangle in the editor
    int16_t Height;       // 0x0E
    uint16_t IconImage;   // 0x10: the editor picture in the application's image bank, 0 = none
    uint8_t Unwritten12[2];
    int32_t ArraySize;  // 0x14
};
#pragma pack(pop)

#if !PLUGIN_TEST_FLAVOUR
static_assert(sizeof(SortRunData) == 172, "the host allocates 172 bytes per Sort instance");
static_assert(offsetof(SortRunData, ArraySize) == 152, "SortRunData");
#endif
static_assert(sizeof(SortEditStructure) == 24, "SortEditStructure");
static_assert(offsetof(SortEditStructure, Width) == 12 && offsetof(SortEditStructure, Height) == 14 &&
                  offsetof(SortEditStructure, IconImage) == 16 && offsetof(SortEditStructure, ArraySize) == 20,
              "SortEditStructure");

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

// One-based position of value: -1 when the array is empty, 0 when not found.
// Values and Addresses are searched from the first element; SortedValues by
// a binary search that assumes increasing order, whatever the last sort was.
int32_t FindInValues(const SortRunData* data, int32_t value);
int32_t FindInSortedValues(const SortRunData* data, int32_t value);
int32_t FindInAddresses(const SortRunData* data, int32_t value);
