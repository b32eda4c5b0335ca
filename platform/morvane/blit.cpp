// Blits: a source rectangle onto a destination at the same scale.
//
// The rectangle is clipped against the source and the destination; what lies
// outside either is neither read nor written. The result is 1 when both
// Surfaces have storage (whether or not any pixel was inside), else 0; 0 too,
// with nothing drawn, when a Surface blitted onto itself cannot get the copy
// of its rows the blit reads (the library's callers are C: no exception may
// reach them). The `flags` argument is not used.
#include "transfer.h"

#include <new>
#include <vector>

using namespace MorvaneImpl;

namespace {

// Clips (dx, dy, sx, sy, w, h) against both Surfaces; false when empty.
bool ClipTransfer(const Storage& src, const Storage& dst, int64_t& dx, int64_t& dy, int64_t& sx, int64_t& sy,
                  int64_t& w, int64_t& h) {
    if (sx < 0) {
        dx -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        h += sy;
        sy = 0;
    }
    if (dx < 0) {
        sx -= dx;
        w += dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        h += dy;
        dy = 0;
    }
    if (sx + w > src.width) w = src.width - sx;
    if (sy + h > src.height) h = src.height - sy;
    if (dx + w > dst.width) w = dst.width - dx;
    if (dy + h > dst.height) h = dst.height - dy;
    return w > 0 && h > 0;
}

}  // namespace

namespace Morvane {

int32_t SURFACE_METHOD BlitRect(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                                int32_t w, int32_t h, int32_t mode, int32_t effect, int32_t param, int32_t flags) {
    const Storage* src = Access(self);
    Storage* dst = Access(destination);
    if (!src || !dst) return 0;
    int64_t cdx = dx, cdy = dy, csx = sx, csy = sy, cw = w, ch = h;
    if (!ClipTransfer(*src, *dst, cdx, cdy, csx, csy, cw, ch)) return 1;
    const TransferRule rule(mode, effect, param);
    try {
        const SourceRows rows(*src, *dst, static_cast<int32_t>(csy), static_cast<int32_t>(ch));
        for (int32_t j = 0; j < ch; ++j) {
            TransferRow(*src, rows.Row(static_cast<int32_t>(csy) + j), static_cast<int32_t>(csx), nullptr, *dst,
                        RowOf(*dst, static_cast<int32_t>(cdy) + j), static_cast<int32_t>(cdx), static_cast<int32_t>(cw),
                        rule);
        }
    } catch (const std::bad_alloc&) { return 0; }
    return 1;
}

int32_t SURFACE_METHOD Blit(Surface* self, Surface* destination, int32_t x, int32_t y, int32_t mode, int32_t effect,
                            int32_t param, int32_t flags) {
    const Storage* src = StorageOf(self);
    if (!src) return 0;
    return BlitRect(self, destination, x, y, 0, 0, src->width, src->height, mode, effect, param, flags);
}

// Every destination pixel of the clipped rectangle, rows from the top and left
// to right, becomes rule(destination pixel, source pixel, context). Pixels of
// colour 0 are not skipped. The rule may call the library on other Surfaces.
int32_t SURFACE_METHOD BlitWithCallback(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t sx,
                                        int32_t sy, int32_t w, int32_t h, int32_t reserved, BlitPixelRule rule,
                                        void* context) {
    const Storage* src = Access(self);
    Storage* dst = Access(destination);
    if (!src || !dst || !rule) return 0;
    int64_t cdx = dx, cdy = dy, csx = sx, csy = sy, cw = w, ch = h;
    if (!ClipTransfer(*src, *dst, cdx, cdy, csx, csy, cw, ch)) return 1;
    try {
        const SourceRows rows(*src, *dst, static_cast<int32_t>(csy), static_cast<int32_t>(ch));
        const int32_t n = static_cast<int32_t>(cw);
        const int32_t sb = src->bytesPerPixel, db = dst->bytesPerPixel;
        const bool trueColour = sb >= 3 && db >= 3;
        std::vector<Colour> sourceColours(trueColour ? 0 : n);
        for (int32_t j = 0; j < ch; ++j) {
            const uint8_t* s = rows.Row(static_cast<int32_t>(csy) + j) + csx * sb;
            uint8_t* d = RowOf(*dst, static_cast<int32_t>(cdy) + j) + cdx * db;
            if (trueColour) {
                for (int32_t i = 0; i < n; ++i, s += sb, d += db) {
                    ColourToBgr(d, rule(BgrToColour(d), BgrToColour(s), context));
                    if (db == 4) d[3] = 0;
                }
            } else {
                ReadRow(*src, s, 0, n, sourceColours.data());
                for (int32_t i = 0; i < n; ++i, d += db)
                    StoreRaw(*dst, d, Encode(*dst, rule(Decode(*dst, LoadRaw(*dst, d)), sourceColours[i], context)));
            }
        }
    } catch (const std::bad_alloc&) { return 0; }
    return 1;
}

}  // namespace Morvane
