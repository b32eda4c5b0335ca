// The size of an object whose EditStructure holds 16-bit Width and Height
// fields (the Sort and Draw objects), as the editor changes and asks for it.
#pragma once

#include <windows.h>
#include <stdint.h>

// ModifyObject: on a resize (change kind 0) the new width and height, the
// 16-bit values at offsets 4 and 6 of the editor's size record, go into the
// record; any other change leaves it.
template <typename Record>
void TakeEditorResize(intptr_t changeKind, const void* sizeRecord, Record* record) {
    if (changeKind != 0) return;
    const int16_t* size = static_cast<const int16_t*>(sizeRecord);
    record->Width = size[2];   // offset 4
    record->Height = size[3];  // offset 6
}

// GetObjectRect: right and bottom from the left and top the editor set,
// the record's size sign-extended.
template <typename Record>
void CompleteObjectRect(RECT* rect, const Record* record) {
    rect->right = rect->left + record->Width;
    rect->bottom = rect->top + record->Height;
}
