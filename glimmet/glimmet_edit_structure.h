// The settings the host stores for a Glimmet object (EditStructure, layout
// version 2), shared with the host by field offsets. The stored-record
// readers and converters need this alone.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "edit_structure_header.h"

constexpr int kFileNameCapacity = 260;  // 259 characters and the NUL
constexpr int kMaxFileNameLength = kFileNameCapacity - 1;
constexpr int kEditStructureVersion2 = 2;
constexpr int kEditStructureNameOffset = 24;
// Size field of a record: the name's length plus this (the largest record,
// with a 259-character name, is kEditStructureMaxSize).
constexpr int kEditStructureSizeOverName = 29;
constexpr int kEditStructureMaxSize = kMaxFileNameLength + kEditStructureSizeOverName;  // 288

#pragma pack(push, 1)
struct GlimmetEditStructure {
    EditStructureHeader Header;                                       // Size = name length + 29; Version = 2
    int32_t Width;                                                    // 8: display width when kFlagResize is set
    int32_t Height;                                                   // 12
    uint32_t Flags;                                                   // 16
    uint32_t Reserved;                                                // 20: always 0
    char FileName[kEditStructureMaxSize - kEditStructureNameOffset];  // 24: NUL-terminated, at most 259 characters
};
#pragma pack(pop)

static_assert(sizeof(GlimmetEditStructure) == kEditStructureMaxSize, "EditStructure");
static_assert(offsetof(GlimmetEditStructure, Width) == 8, "EditStructure");
static_assert(offsetof(GlimmetEditStructure, Flags) == 16, "EditStructure");
static_assert(offsetof(GlimmetEditStructure, FileName) == kEditStructureNameOffset, "EditStructure");
