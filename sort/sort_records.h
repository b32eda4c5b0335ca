// The Sort object's records shared with the host: the settings it stores in
// the application file and the instance's run-time data, at the offsets the
// host fixes.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records.h"
#include "stored_record.h"

#pragma pack(push, 1)
// An array of 32-bit integers with one-based positions, and the sorted copy
// of a range with the address each sorted value came from.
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

// The stored settings as far as the record goes: what it does not hold reads
// as 0 (no bank image, an empty array).
inline SortEditStructure ReadSortSettings(const void* editStructure) {
    return ReadStoredRecord(editStructure, SortEditStructure{});
}

// The record holds these fields when its Size reaches their ends.
constexpr size_t kIconImageEnd = offsetof(SortEditStructure, IconImage) + sizeof(uint16_t);
constexpr size_t kArraySizeEnd = offsetof(SortEditStructure, ArraySize) + sizeof(int32_t);
