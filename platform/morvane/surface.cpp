// Surface life cycle, locking and pixel operations.
//
// A Surface's storage is a top-down DIB section of its own depth selected into
// its own memory DC (storage.h). Operations on a Surface without storage do
// nothing and return 0. CreateSurface fails (returning 0, Surface unchanged)
// when a side is 0 or less, or when the pixels would take more than 1 GiB.
#include "pixel_format.h"
#include "standin.h"

#include <string.h>

#include <algorithm>
#include <new>
#include <vector>

namespace MorvaneImpl {

namespace {
// The limit itself is allowed: 65536 x 4096 pixels of 32 bits take exactly 1 GiB and pass.
const int64_t kMaxStorageBytes = int64_t(1) << 30;

// Failures a test asked for (StandinFailNext).
int32_t g_failingCreates = 0;
int32_t g_failingLocks = 0;

// Uses up one requested failure. A count of 2 makes the next two calls fail and the third go
// ahead; zero or less never fails.
bool TakeFailure(int32_t& count) {
    if (count <= 0) return false;
    --count;
    return true;
}

// Depth 15 is singled out because 15 / 8 would give 1, while its pixels take two bytes.
int32_t BytesPerPixel(int32_t depth) { return depth == 15 ? 2 : depth / 8; }
bool KnownDepth(int32_t depth) { return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32; }
}  // namespace

Storage* StorageOf(const Surface* self) { return self ? static_cast<Storage*>(self->Storage) : nullptr; }

// GDI may batch drawing calls, so when dcLent is set they are flushed before the pixels are
// touched directly. Code that reads or writes pixels goes through here; StorageOf is enough for
// sizes and depth.
Storage* Access(const Surface* self) {
    Storage* s = StorageOf(self);
    if (s && s->dcLent) GdiFlush();
    return s;
}

// Cuts the rectangle to the surface in place and returns false when nothing is left, in which case
// the values are not usable. The left and top go first, since they change the x and y that the
// right and bottom tests use. On a surface 6 wide, x = -2 and w = 4 become 0 and 2, while x = 10
// and w = 5 give w = -4 and false. The 64-bit parameters keep x + w from overflowing for 32-bit
// input.
bool ClipToSurface(const Storage& s, int64_t& x, int64_t& y, int64_t& w, int64_t& h) {
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    if (x + w > s.width) w = s.width - x;
    if (y + h > s.height) h = s.height - y;
    return w > 0 && h > 0;
}

void Release(Storage* s) {
    if (!s) return;
    if (s->dc) {
        // A bitmap cannot be deleted while it is selected into a DC, so the earlier one goes back
        // first and the DIB section is deleted after its DC.
        SelectObject(s->dc, s->previousBitmap);
        DeleteDC(s->dc);
    }
    if (s->bitmap) DeleteObject(s->bitmap);
    FreePaletteCache(*s);
    delete s;
}

// Builds the new storage completely before it lets go of the old one, so each failure return
// leaves self as it was. On success self owns the new storage.
bool Allocate(Surface* self, int32_t width, int32_t height, int32_t depth, const RGBQUAD* palette) {
    if (!self || width <= 0 || height <= 0 || !KnownDepth(depth)) return false;
    // Rows are rounded up to whole 32-bit words, as DIBs require. Five pixels of 24 bits are 120
    // bits, which need 4 words, so the pitch is 16 bytes.
    const int64_t pitch = ((int64_t(width) * (depth == 15 ? 16 : depth) + 31) / 32) * 4;
    if (pitch * height > kMaxStorageBytes) return false;

    Storage* s = new (std::nothrow) Storage;
    if (!s) return false;
    s->width = width;
    s->height = height;
    s->depth = depth;
    s->pitch = static_cast<int32_t>(pitch);
    s->bytesPerPixel = BytesPerPixel(depth);
    if (depth == 8) {
        if (palette)
            memcpy(s->palette, palette, sizeof s->palette);
        else
            DefaultPalette(s->palette);
    }

    // BITMAPINFO declares room for a single colour. This layout has space for the full table of an
    // 8-bit DIB, and the same space carries the three channel masks at 16 bits.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = -height;  // top-down
    info.header.biPlanes = 1;
    // Depth 15 is declared as 16 bits with BI_RGB, which GDI reads as 5-5-5. Depth 16 needs the
    // masks below to get 5-6-5.
    info.header.biBitCount = static_cast<WORD>(depth == 15 ? 16 : depth);
    info.header.biCompression = BI_RGB;
    if (depth == 8) {
        info.header.biClrUsed = 256;
        memcpy(info.colours, s->palette, sizeof s->palette);
    } else if (depth == 16) {
        info.header.biCompression = BI_BITFIELDS;
        DWORD* masks = reinterpret_cast<DWORD*>(info.colours);
        masks[0] = 0xF800;
        masks[1] = 0x07E0;
        masks[2] = 0x001F;
    }
    void* bits = nullptr;
    s->bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    s->dc = s->bitmap ? CreateCompatibleDC(nullptr) : nullptr;
    // The old storage is still attached to self here, so only the new one has to be dropped.
    if (!s->bitmap || !bits || !s->dc) {
        Release(s);
        return false;
    }
    s->bits = static_cast<uint8_t*>(bits);
    // The replaced bitmap is kept because Release must select it back before it deletes the DC.
    s->previousBitmap = SelectObject(s->dc, s->bitmap);
    memset(s->bits, 0, static_cast<size_t>(pitch * height));

    // From here nothing can fail. A pointer given out by LockSurface pointed into the storage
    // released here, so the lock fields are reset as well and a caller must lock again.
    Release(StorageOf(self));
    self->Storage = s;
    self->Bits = nullptr;
    self->Pitch = 0;
    self->LockCount = 0;
    return true;
}

}  // namespace MorvaneImpl

using namespace MorvaneImpl;

namespace Morvane {

// --- life cycle -----------------------------------------------------------------

void SURFACE_METHOD ConstructSurface(Surface* self) {
    // Overwrites the fields without releasing anything, so it is meant for raw memory: on a
    // Surface that has storage it would lose the only pointer to it. Null is accepted, which lets
    // NewSurface pass on a failed allocation unchecked.
    if (self) memset(self, 0, sizeof *self);
}

void SURFACE_METHOD DestructSurface(Surface* self) { FreeSurfaceStorage(self); }

Surface* __stdcall NewSurface() {
    Surface* self = new (std::nothrow) Surface;
    ConstructSurface(self);
    return self;
}

// Counterpart of NewSurface. The storage is a separate allocation and has to go before the object
// that points to it.
void SURFACE_METHOD DeleteSurface(Surface* self) {
    if (!self) return;
    DestructSurface(self);
    delete self;
}

// Depth and palette from the prototype when it has storage, else 24 bits.
int32_t SURFACE_METHOD CreateSurface(Surface* self, int32_t width, int32_t height, Surface* prototype) {
    // Comes before any check of the arguments, so a call that would fail anyway also uses up a
    // requested failure.
    if (TakeFailure(g_failingCreates)) return 0;
    const Storage* p = StorageOf(prototype);
    const int32_t depth = p ? p->depth : 24;
    RGBQUAD palette[256];
    if (p && depth == 8) memcpy(palette, p->palette, sizeof palette);  // the prototype may be self
    return Allocate(self, width, height, depth, p && depth == 8 ? palette : nullptr) ? 1 : 0;
}

// A copy of the source with its depth and palette. Width and height -1 take
// the source's; another size keeps the pixels at their place, unscaled,
// clipped, with black where the source has none.
int32_t SURFACE_METHOD CloneSurface(Surface* self, Surface* source, int32_t width, int32_t height) {
    const Storage* src = Access(source);
    if (!self || !src) return 0;
    // A Surface cannot be rebuilt from itself, because Allocate would release the pixels that are
    // still to be copied. Cloning onto itself therefore succeeds only when the size stays the
    // same, and then does nothing.
    if (self == source) return (width == -1 || width == src->width) && (height == -1 || height == src->height) ? 1 : 0;
    const int32_t w = width == -1 ? src->width : width;
    const int32_t h = height == -1 ? src->height : height;
    // Sizes of 0 or below, other than the -1 replaced above, are refused here and self keeps its
    // earlier contents.
    if (!Allocate(self, w, h, src->depth, src->depth == 8 ? src->palette : nullptr)) return 0;
    const Storage* dst = StorageOf(self);
    // Covers just the pixels both rows have. Pitches differ when the widths do, so the rows are
    // copied one by one; the rest stays at the zeroes Allocate wrote.
    const size_t rowBytes = static_cast<size_t>(std::min(w, src->width)) * src->bytesPerPixel;
    for (int32_t y = 0; y < std::min(h, src->height); ++y) memcpy(RowOf(*dst, y), RowOf(*src, y), rowBytes);
    return 1;
}

// Pixels into the destination at (0, 0), converted to its depth, clipped to its
// size. A destination without storage is made a clone of the source.
int32_t SURFACE_METHOD CopySurfaceTo(Surface* self, Surface* destination) {
    if (!StorageOf(self) || !destination) return 0;
    if (!StorageOf(destination)) return CloneSurface(destination, self, -1, -1);
    return BlitRect(self, destination, 0, 0, 0, 0, StorageOf(self)->width, StorageOf(self)->height, BlitOpaque,
                    EffectNone, 0, 0);
}

// Leaves an empty Surface that CreateSurface can fill again. Release accepts null, so a second
// call is harmless, and with LockCount at 0 later unlocks are ignored.
void SURFACE_METHOD FreeSurfaceStorage(Surface* self) {
    if (!self) return;
    Release(StorageOf(self));
    self->Storage = nullptr;
    self->Bits = nullptr;
    self->Pitch = 0;
    self->LockCount = 0;
}

int32_t SURFACE_METHOD IsSurfaceValid(Surface* self) { return StorageOf(self) ? 1 : 0; }

// --- queries and direct access -----------------------------------------------------

int32_t SURFACE_METHOD GetSurfaceWidth(Surface* self) { return StorageOf(self) ? StorageOf(self)->width : 0; }
int32_t SURFACE_METHOD GetSurfaceHeight(Surface* self) { return StorageOf(self) ? StorageOf(self)->height : 0; }
int32_t SURFACE_METHOD GetSurfaceDepth(Surface* self) { return StorageOf(self) ? StorageOf(self)->depth : 0; }

// A failed lock leaves LockCount alone and must not be paired with an unlock, which would end an
// outer lock too early. Nested locks return the same pointer.
uint8_t* SURFACE_METHOD LockSurface(Surface* self) {
    if (TakeFailure(g_failingLocks)) return nullptr;
    Storage* s = Access(self);
    if (!s) return nullptr;
    self->Bits = s->bits;
    self->Pitch = s->pitch;
    ++self->LockCount;
    return s->bits;
}

// The last of nested unlocks clears Bits; Pitch stays.
void SURFACE_METHOD UnlockSurface(Surface* self) {
    // The count must not drop below 0: from -1 the next lock would reach only 0, and its unlock
    // would never clear Bits.
    if (!self || self->LockCount <= 0) return;
    if (--self->LockCount == 0) self->Bits = nullptr;
}

// --- pixels ------------------------------------------------------------------------------

void SURFACE_METHOD FillSurface(Surface* self, Colour colour) {
    Storage* s = Access(self);
    if (!s) return;
    const uint32_t raw = Encode(*s, colour);
    uint8_t* first = RowOf(*s, 0);
    const uint8_t b0 = static_cast<uint8_t>(raw), b1 = static_cast<uint8_t>(raw >> 8),
                  b2 = static_cast<uint8_t>(raw >> 16);
    switch (s->bytesPerPixel) {
        case 1: memset(first, b0, s->width); break;
        case 3:
            for (int32_t x = 0; x < s->width; ++x) {
                first[3 * x] = b0;
                first[3 * x + 1] = b1;
                first[3 * x + 2] = b2;
            }
            break;
        default:
            for (int32_t x = 0; x < s->width; ++x) StoreRaw(*s, first + x * s->bytesPerPixel, raw);
            break;
    }
    // Copies the whole pitch, padding included; padding bytes hold no pixels, so their content
    // does not matter.
    for (int32_t y = 1; y < s->height; ++y) memcpy(RowOf(*s, y), first, static_cast<size_t>(s->pitch));
}

int32_t SURFACE_METHOD GetPixel(Surface* self, int32_t x, int32_t y, Colour* colour) {
    // Cleared first, so that a position outside or a Surface without storage reads as 0. The
    // caller may pass null to ask only whether the pixel exists.
    if (colour) *colour = 0;
    Storage* s = Access(self);
    if (!s || x < 0 || y < 0 || x >= s->width || y >= s->height) return 0;
    if (colour) *colour = Decode(*s, LoadRaw(*s, RowOf(*s, y) + x * s->bytesPerPixel));
    return 1;
}

void SURFACE_METHOD SetPixel(Surface* self, int32_t x, int32_t y, Colour colour) {
    Storage* s = Access(self);
    if (!s || x < 0 || y < 0 || x >= s->width || y >= s->height) return;
    StoreRaw(*s, RowOf(*s, y) + x * s->bytesPerPixel, Encode(*s, colour));
}

// Compares raw pixel values: `oldColour` is first converted to the Surface's
// format, so at 8, 15 and 16 bits every pixel of its nearest representable
// value is replaced.
void SURFACE_METHOD ReplaceColour(Surface* self, Colour newColour, Colour oldColour) {
    Storage* s = Access(self);
    if (!s) return;
    const uint32_t from = Encode(*s, oldColour), to = Encode(*s, newColour);
    // Different colours can share one raw value at low depths; then there is nothing to change.
    if (from == to) return;
    const int32_t bpp = s->bytesPerPixel;
    for (int32_t y = 0; y < s->height; ++y) {
        uint8_t* p = RowOf(*s, y);
        if (bpp == 3 || bpp == 4) {
            const uint8_t f0 = static_cast<uint8_t>(from), f1 = static_cast<uint8_t>(from >> 8),
                          f2 = static_cast<uint8_t>(from >> 16);
            const uint8_t t0 = static_cast<uint8_t>(to), t1 = static_cast<uint8_t>(to >> 8),
                          t2 = static_cast<uint8_t>(to >> 16);
            for (int32_t x = 0; x < s->width; ++x, p += bpp) {
                // Looks at the three colour bytes only. The fourth byte of a 32-bit pixel is no
                // part of the colour, so it cannot prevent a match, and it is cleared on
                // replacement.
                if (p[0] == f0 && p[1] == f1 && p[2] == f2) {
                    p[0] = t0;
                    p[1] = t1;
                    p[2] = t2;
                    if (bpp == 4) p[3] = 0;
                }
            }
        } else {
            for (int32_t x = 0; x < s->width; ++x, p += bpp)
                if (LoadRaw(*s, p) == from) StoreRaw(*s, p, to);
        }
    }
}

// Copies the source's palette when both Surfaces have 8 bits; the indices of
// the pixels stay, so their colours follow the new palette.
void SURFACE_METHOD SetPaletteFrom(Surface* self, Surface* source, int32_t reserved) {
    Storage* s = Access(self);
    const Storage* src = StorageOf(source);
    // Nothing happens unless both are different 8-bit Surfaces with storage.
    if (!s || !src || s == src || s->depth != 8 || src->depth != 8) return;
    memcpy(s->palette, src->palette, sizeof s->palette);
    // The DIB section has a colour table of its own, which GDI uses when it draws through the DC.
    // It has to be updated along with s->palette, or GDI and Decode would see different colours.
    // The call works on the bitmap selected into the DC, which Allocate leaves there.
    SetDIBColorTable(s->dc, 0, 256, s->palette);
    PaletteChanged(*s);
}

void SURFACE_METHOD FlipRectHorizontally(Surface* self, int32_t x, int32_t y, int32_t w, int32_t h) {
    Storage* s = Access(self);
    int64_t cx = x, cy = y, cw = w, ch = h;
    // Clipping comes before mirroring, so the axis is the middle of the visible part and not of
    // the requested rectangle. On a surface 6 wide, x = 3 and w = 10 mirror columns 3 to 5.
    if (!s || !ClipToSurface(*s, cx, cy, cw, ch)) return;
    const int32_t bpp = s->bytesPerPixel;
    for (int64_t row = cy; row < cy + ch; ++row) {
        uint8_t* left = RowOf(*s, static_cast<int32_t>(row)) + cx * bpp;
        uint8_t* right = left + (cw - 1) * bpp;
        // The two ends meet in the middle, and with an odd width the middle pixel stays. Bytes are
        // swapped within whole pixels, so their channel order is kept.
        for (; left < right; left += bpp, right -= bpp)
            for (int32_t k = 0; k < bpp; ++k) std::swap(left[k], right[k]);
    }
}

void SURFACE_METHOD FlipRectVertically(Surface* self, int32_t x, int32_t y, int32_t w, int32_t h) {
    Storage* s = Access(self);
    int64_t cx = x, cy = y, cw = w, ch = h;
    if (!s || !ClipToSurface(*s, cx, cy, cw, ch)) return;
    const size_t bytes = static_cast<size_t>(cw * s->bytesPerPixel);
    // Holds one clipped row while two rows change places; the pixels left and right of the
    // rectangle are not touched.
    std::vector<uint8_t> line(bytes);
    for (int64_t top = cy, bottom = cy + ch - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = RowOf(*s, static_cast<int32_t>(top)) + cx * s->bytesPerPixel;
        uint8_t* b = RowOf(*s, static_cast<int32_t>(bottom)) + cx * s->bytesPerPixel;
        memcpy(line.data(), a, bytes);
        memcpy(a, b, bytes);
        memcpy(b, line.data(), bytes);
    }
}

void SURFACE_METHOD FlipHorizontally(Surface* self) {
    if (StorageOf(self)) FlipRectHorizontally(self, 0, 0, StorageOf(self)->width, StorageOf(self)->height);
}

void SURFACE_METHOD FlipVertically(Surface* self) {
    if (StorageOf(self)) FlipRectVertically(self, 0, 0, StorageOf(self)->width, StorageOf(self)->height);
}

// --- failures on request ----------------------------------------------------------

void __stdcall StandinFailNext(int32_t operation, int32_t count) {
    if (operation == StandinFailCreateSurface) g_failingCreates = count;
    if (operation == StandinFailLockSurface) g_failingLocks = count;
}

}  // namespace Morvane
