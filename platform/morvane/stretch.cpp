// Stretches: nearest-neighbour scaling of a source rectangle (sx, sy, sw, sh)
// onto a destination rectangle (dx, dy, dw, dh). Destination pixel (i, j) of
// the rectangle takes source pixel (sx + i * sw / dw, sy + j * sh / dh), the
// divisions truncating. Destination pixels outside the destination, or whose
// source pixel lies outside the source, are left as they are. Sizes of 0 or
// less draw nothing. Mode and effect as for the blits (transfer.h). The
// result is 1 when both Surfaces have storage, else 0; it is 0 too when the
// memory the stretch works with (a table of the destination's columns, a copy
// of the rows a Surface stretched onto itself) cannot be had, and then
// nothing is drawn: the library's callers are C, and no exception may reach
// them.
#include "transfer.h"

#include <algorithm>
#include <new>
#include <vector>

using namespace MorvaneImpl;

namespace {

// One axis of a stretch: destination offset i (from d) takes source position
// s + i * sSize / dSize, which never decreases as i grows, so the offsets
// that are visible and have a source form one run.
struct StretchAxis {
    int64_t d, dSize, dLimit, s, sSize, sLimit;

    int64_t SourceOf(int64_t i) const { return s + (i * sSize) / dSize; }
    bool HasSource(int64_t i) const {
        const int64_t source = SourceOf(i);
        return source >= 0 && source < sLimit;
    }
    // The run of offsets kept, [first, end); false when it is empty.
    bool Kept(int64_t& first, int64_t& end) const {
        first = std::max<int64_t>(0, -d);
        end = std::min<int64_t>(dSize, dLimit - d);
        while (first < end && !HasSource(first)) ++first;
        while (end > first && !HasSource(end - 1)) --end;
        return first < end;
    }
};

}  // namespace

namespace Morvane {

int32_t SURFACE_METHOD StretchBlitRect(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t dw,
                                       int32_t dh, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t mode,
                                       int32_t effect, int32_t param) {
    const Storage* src = Access(self);
    Storage* dst = Access(destination);
    if (!src || !dst) return 0;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return 1;
    const StretchAxis across{dx, dw, dst->width, sx, sw, src->width};
    const StretchAxis down{dy, dh, dst->height, sy, sh, src->height};
    int64_t firstColumn, endColumn, firstRow, endRow;
    if (!across.Kept(firstColumn, endColumn) || !down.Kept(firstRow, endRow)) return 1;
    // The rows are worked out one at a time: a tall destination (a picture
    // one pixel wide and millions high) needs no table of them.
    try {
        std::vector<int32_t> columns(static_cast<size_t>(endColumn - firstColumn));
        for (size_t k = 0; k < columns.size(); ++k)
            columns[k] = static_cast<int32_t>(across.SourceOf(firstColumn + static_cast<int64_t>(k)));
        const TransferRule rule(mode, effect, param);
        const int32_t firstSourceRow = static_cast<int32_t>(down.SourceOf(firstRow));
        const int32_t lastSourceRow = static_cast<int32_t>(down.SourceOf(endRow - 1));
        const SourceRows sourceRows(*src, *dst, firstSourceRow, lastSourceRow - firstSourceRow + 1);
        const int32_t x0 = static_cast<int32_t>(dx + firstColumn);
        const int32_t n = static_cast<int32_t>(columns.size());
        for (int64_t j = firstRow; j < endRow; ++j)
            TransferRow(*src, sourceRows.Row(static_cast<int32_t>(down.SourceOf(j))), 0, columns.data(), *dst,
                        RowOf(*dst, static_cast<int32_t>(dy + j)), x0, n, rule);
    } catch (const std::bad_alloc&) { return 0; }
    return 1;
}

int32_t SURFACE_METHOD StretchBlit(Surface* self, Surface* destination, int32_t x, int32_t y, int32_t w, int32_t h,
                                   int32_t mode, int32_t effect, int32_t param) {
    const Storage* src = StorageOf(self);
    if (!src) return 0;
    return StretchBlitRect(self, destination, x, y, w, h, 0, 0, src->width, src->height, mode, effect, param);
}

int32_t SURFACE_METHOD StretchTo(Surface* self, Surface* destination) {
    const Storage* src = StorageOf(self);
    const Storage* dst = StorageOf(destination);
    if (!src || !dst) return 0;
    return StretchBlitRect(self, destination, 0, 0, dst->width, dst->height, 0, 0, src->width, src->height, BlitOpaque,
                           EffectNone, 0);
}

}  // namespace Morvane
