// The size of an object whose EditStructure holds 16-bit Width and Height
// fields (the Sort and Draw objects), as the editor changes and asks for it.
#pragma once

#include <windows.h>
#include <stddef.h>
#include <stdint.h>

#include "records.h"
#include "stored_record.h"

// Whether the record, by its Size, is long enough to hold Width and Height
// (stored_record.h: nothing is read or written past its end).
template <typename Record>
bool RecordHoldsSize(const Record* record) {
    return StoredRecordHolds(record, offsetof(Record, Height) + sizeof(record->Height));
}

// ModifyObject: on a resize (change kind 0) the new width and height, the
// 16-bit values at offsets 4 and 6 of the editor's size record, go into the
// record; any other change leaves it, and so does a record too short to hold
// them.
template <typename Record>
void TakeEditorResize(intptr_t changeKind, const void* sizeRecord, Record* record) {
    if (changeKind != 0 || !sizeRecord || !record || !RecordHoldsSize(record)) return;
    const int16_t* size = static_cast<const int16_t*>(sizeRecord);
    record->Width = size[2];   // offset 4
    record->Height = size[3];  // offset 6
}

// GetObjectRect: right and bottom from the left and top the editor set,
// the record's size sign-extended; a record too short to hold its size
// gives an empty rectangle.
template <typename Record>
void CompleteObjectRect(RECT* rect, const Record* record) {
    if (!rect) return;
    const bool sized = record && RecordHoldsSize(record);
    rect->right = rect->left + (sized ? record->Width : 0);
    rect->bottom = rect->top + (sized ? record->Height : 0);
}
