// The Draw object's record shared with the host: the settings it stores
// (EditStructure, 18 bytes, version 1). The run-time data is the host's
// ObjectHeader alone: the object keeps its state in the thread's context.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "edit_structure_header.h"
#include "stored_record.h"

// How a paper is made and shown, as stored in PaperMode.
enum class PaperMode : int16_t {
    Opaque = 0,          // drawn over a blank paper
    Transparent = 1,     // the paper colour is not drawn
    GrabBackground = 2,  // the paper starts as the frame under it
};

#pragma pack(push, 1)
struct DrawEditStructure {
    EditStructureHeader Header;
    int16_t Width;
    int16_t Height;
    int32_t Border;     // non-zero: a black frame one pixel outside the paper
    int16_t PaperMode;  // a PaperMode, as stored (other values are kept as they are)
};
#pragma pack(pop)
static_assert(sizeof(DrawEditStructure) == 18, "Draw EditStructure");
static_assert(offsetof(DrawEditStructure, Width) == 8, "Draw EditStructure");
static_assert(offsetof(DrawEditStructure, Border) == 12, "Draw EditStructure");
static_assert(offsetof(DrawEditStructure, PaperMode) == 16, "Draw EditStructure");

// The stored settings as far as the record goes: what it does not hold reads
// as 0 (no size, no border, an opaque paper).
inline DrawEditStructure ReadDrawSettings(const void* editStructure) {
    return ReadStoredRecord(editStructure, DrawEditStructure{});
}

// The record holds these fields when its Size reaches their ends.
constexpr size_t kBorderEnd = offsetof(DrawEditStructure, Border) + sizeof(int32_t);
constexpr size_t kPaperModeEnd = offsetof(DrawEditStructure, PaperMode) + sizeof(int16_t);
