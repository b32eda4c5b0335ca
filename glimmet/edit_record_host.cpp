/*
 * Copies a picture file's dimensions into a record, and builds a converted record on the stack
 * before passing it on for allocation.
 */
#include "edit_record_host.h"

#include <string.h>

#include "picture_loader.h"

bool TakePictureSize(GlimmetEditStructure* record, const char* fileName) {
    PictureInfo info;
    uint8_t palette[kPaletteBufferSize];
    memset(&info, 0, sizeof info);
    memset(palette, 0, sizeof palette);
    if (ReadPictureInfo(fileName, &info, palette, nullptr, nullptr) == -1) return false;
    record->Width = info.Width;
    record->Height = info.Height;
    return true;
}

HGLOBAL ConvertEditStructure(const void* oldRecord, GlobalAllocator allocate) {
    const size_t bytes = ConvertedRecordBytes(oldRecord);
    if (bytes == 0) return nullptr;
    // Zeroed because WriteVersion2Record fills only the leading fields, the name and its NUL;
    // other bytes stay as they were.
    GlimmetEditStructure converted = {};
    WriteVersion2Record(oldRecord, &converted);
    return NewConvertedRecord(allocate, GMEM_MOVEABLE, SIZE_T(bytes), &converted, sizeof converted);
}
