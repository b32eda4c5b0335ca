// The Draw object's editor side where it meets the host without the
// editor: an older settings record converted into the host's global memory.
// The record work itself is in draw_record.h.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "draw_record.h"
#include "global_memory.h"

// UpdateEditStructure: the current record ConvertOldRecord makes of an
// older one, in memory from `allocate`. Returns its handle, or none when the
// record is current or the memory cannot be had.
HGLOBAL ConvertOldSettings(const void* storedRecord, GlobalAllocator allocate);
