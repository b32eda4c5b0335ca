// The stored settings where they meet the host: a conversion handed over in
// a block of the host's global memory, and a picture's size read from its
// file.
#pragma once

#include <windows.h>

#include "edit_record.h"
#include "global_memory.h"

// When the file is a picture the object reads, its size becomes the
// record's Width and Height (true); otherwise the record keeps them.
bool TakePictureSize(GlimmetEditStructure* record, const char* fileName);

// UpdateEditStructure: a new version-2 record in a block from `allocate`
// for a version-1 one (WriteVersion2Record), none for any other Version or when
// there is no memory. The old record is only read.
HGLOBAL ConvertEditStructure(const void* oldRecord, GlobalAllocator allocate);
