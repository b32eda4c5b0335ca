// Stored records: the settings (EditStructure) the host keeps for an object
// and hands to the object's edit-time exports and to CreateRunObject.
//
// What a record buffer holds. The host keeps a record as the Size bytes its
// header gives. The buffer it hands over holds those bytes and is as long as
// the largest record the object declares (the EditStructureSize of its
// RunObjectInfos), or as long as Size when Size is larger. The bytes past
// Size are the host's: they are no part of the record and may hold anything.
// A stored record may be shorter than the object's layout (an older version,
// a damaged or truncated file), so every export keeps to two rules:
//
//  - It reads the record only as far as Size goes. A field the record does
//    not hold reads as its default (ReadStoredRecord); a field cut by Size
//    keeps its bytes up to Size and the default's past it.
//  - It writes only within the object's layout, which the buffer always
//    holds however short the record is. A field past Size is written only by
//    an export that makes Size cover it, after giving every field between
//    the two its default; the others leave a field the record does not hold
//    alone.
//
// The stand-in host hands records over exactly so (HandedRecordBytes), with
// the bytes past Size filled with a value no default has, so that a read
// past Size shows.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "edit_structure_header.h"

// The record's Size: how many of the buffer's bytes are the record's.
inline size_t StoredRecordSize(const void* stored) {
    uint16_t size;
    memcpy(&size, stored, sizeof size);
    return size;
}

// Whether the record reaches `end`, the byte after the last one of a field
// (offsetof(Record, Field) + sizeof(Field)).
inline bool StoredRecordHolds(const void* stored, size_t end) { return stored && StoredRecordSize(stored) >= end; }

// The record as a whole layout: its bytes as far as Size goes (and no further
// than the layout), `defaults` past them. Size keeps the stored value.
template <typename Record>
Record ReadStoredRecord(const void* stored, const Record& defaults) {
    Record record = defaults;
    if (!stored) return record;
    const size_t size = StoredRecordSize(stored);
    memcpy(&record, stored, size < sizeof record ? size : sizeof record);
    memcpy(&record, stored, sizeof(uint16_t));  // a Size below 2 is still the Size
    return record;
}

// The bytes of the buffer the host hands over for a record of `storedSize`
// bytes, for an object whose largest record is `editStructureSize` bytes.
constexpr size_t HandedRecordBytes(size_t storedSize, size_t editStructureSize) {
    return storedSize > editStructureSize ? storedSize : editStructureSize;
}
