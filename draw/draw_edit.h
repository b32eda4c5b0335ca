// The parts of the Draw object's editor side that work without the editor:
// converting an older settings record and composing the description.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "global_memory.h"

// A new object's size, also given to an old record too short to hold one.
constexpr int16_t kNewObjectWidth = 100;
constexpr int16_t kNewObjectHeight = 100;

// The description text: at most this many bytes, the NUL included.
constexpr int kDescriptionBufferSize = 128;

// A stored record whose Version is below 1 (it holds the header, Width and
// Height) becomes a new current record in memory from `allocate`: the
// header's host bytes kept, Size 18, Version 1, the same size, no border, an
// opaque paper. Returns its handle, or none when the record is current (or
// too short to hold a Version) or the memory cannot be had.
HGLOBAL ConvertOldSettings(const void* storedRecord, GlobalAllocator allocate);

// The converted record itself, written into the 18 bytes of `converted`.
void WriteConvertedSettings(const void* storedRecord, void* converted);

// Writes `format` into `out` (kDescriptionBufferSize bytes) with its "%s"
// replaced by `text`. The text is cut so that the whole result, what follows
// the text included, fits; it is read no further than that.
void FormatDescription(char* out, const char* format, const char* text);
