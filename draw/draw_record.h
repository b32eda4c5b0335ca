// The Draw object's stored settings on plain records: bringing an older
// record up to date and composing the description. draw_edit.h hands a
// conversion to the host.
#pragma once

#include <stdint.h>

#include "draw_records.h"

// A new object's size, also given to an old record too short to hold one.
constexpr int16_t kNewObjectWidth = 100;
constexpr int16_t kNewObjectHeight = 100;

// The description text: at most this many bytes, the NUL included.
constexpr int kDescriptionBufferSize = 128;

// A stored record whose Version is below 1 (it holds the header, Width and
// Height) becomes a current one in `converted`: the header's host bytes
// kept, Size 18, Version 1, the same size, no border, an opaque paper. The
// stored record is read no further than its Size says. False, with
// `converted` untouched, when the record is current.
bool ConvertOldRecord(const void* storedRecord, DrawEditStructure* converted);

// Writes `format` into `out` (kDescriptionBufferSize bytes) with its "%s"
// replaced by `text`. The text is cut so that the whole result, what follows
// the text included, fits; it is read no further than that.
void FormatDescription(char* out, const char* format, const char* text);
