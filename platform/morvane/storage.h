// The stand-in library's private side of a Surface: the storage a Surface's
// `Storage` field points to, and the helpers every file of the library uses
// to reach it. Never seen by the plug-ins.
#pragma once

#include "morvane.h"

namespace MorvaneImpl {

struct PaletteCache;  // nearest-entry memo of an 8-bit Surface (pixel_format.cpp)

// A top-down DIB section selected into its own memory DC.
struct Storage {
    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    HGDIOBJ previousBitmap = nullptr;  // the DC's own bitmap, put back before deletion
    uint8_t* bits = nullptr;           // top row
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;          // 8, 15, 16, 24 or 32
    int32_t pitch = 0;          // bytes per row, a multiple of 4
    int32_t bytesPerPixel = 0;  // 1, 2, 2, 3 or 4
    RGBQUAD palette[256] = {};  // 8 bits only, the DIB's colour table
    mutable PaletteCache* cache = nullptr;
    // Its device context went out to a caller, whose GDI drawing may wait in
    // the thread's batch: every direct access flushes it first.
    bool dcLent = false;
};

// The storage of a Surface, or none (self none or without pixels).
Storage* StorageOf(const Surface* self);

// The storage ready for direct access: GDI's pending drawing flushed.
// The library flushes after its own GDI drawing, so only a Surface whose
// device context was lent out needs a flush here (a system call, too dear
// for every lock of a Surface). None when the Surface has no pixels.
Storage* Access(const Surface* self);

inline uint8_t* RowOf(const Storage& s, int32_t y) { return s.bits + static_cast<intptr_t>(y) * s.pitch; }

// Gives `self` new storage of width x height pixels in `depth` bits (palette
// for 8 bits, or the default palette when none). On failure the Surface is
// unchanged and false is returned; on success earlier storage is freed.
bool Allocate(Surface* self, int32_t width, int32_t height, int32_t depth, const RGBQUAD* palette);

// Frees a storage block (DC, bitmap, cache).
void Release(Storage* storage);

// Bounds of the rectangle (x, y, w, h) clipped to the Surface: false when
// nothing is left.
bool ClipToSurface(const Storage& s, int64_t& x, int64_t& y, int64_t& w, int64_t& h);

}  // namespace MorvaneImpl
