// Stretches: nearest-neighbour scaling of a source rectangle (sx, sy, sw, sh)
// onto a destination rectangle (dx, dy, dw, dh). Destination pixel (i, j) of
// the rectangle takes source pixel (sx + i * sw / dw, sy + j * sh / dh), the
// divisions truncating. Destination pixels outside the destination, or whose
// source pixel lies outside the source, are left as they are. Sizes of 0 or
// less draw nothing. Mode and effect as for the blits (transfer.h). The
// result is 1 when both Surfaces have storage, else 0.
#include "transfer.h"

#include <algorithm>
#include <vector>

using namespace MorvaneImpl;

namespace {

// The visible destination offsets of one axis and their source positions:
// first is the first offset i kept, sources[k] the source position of i = first + k.
void MapAxis(int64_t d, int64_t dSize, int64_t dLimit, int64_t s, int64_t sSize, int64_t sLimit, int64_t& first,
             std::vector<int32_t>& sources) {
    first = 0;
    const int64_t begin = std::max<int64_t>(0, -d), end = std::min<int64_t>(dSize, dLimit - d);
    for (int64_t i = begin; i < end; ++i) {
        const int64_t source = s + (i * sSize) / dSize;
        if (source < 0 || source >= sLimit) continue;
        if (sources.empty()) first = i;
        sources.push_back(static_cast<int32_t>(source));
    }
}

}  // namespace

namespace Morvane {

int32_t SURFACE_METHOD StretchBlitRect(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t dw,
                                       int32_t dh, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t mode,
                                       int32_t effect, int32_t param) {
    const Storage* src = Access(self);
    Storage* dst = Access(destination);
    if (!src || !dst) return 0;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return 1;
    int64_t firstColumn, firstRow;
    std::vector<int32_t> columns, rows;
    MapAxis(dx, dw, dst->width, sx, sw, src->width, firstColumn, columns);
    MapAxis(dy, dh, dst->height, sy, sh, src->height, firstRow, rows);
    if (columns.empty() || rows.empty()) return 1;
    const TransferRule rule(mode, effect, param);
    const SourceRows sourceRows(*src, *dst, rows.front(), rows.back() - rows.front() + 1);
    const int32_t x0 = static_cast<int32_t>(dx + firstColumn);
    const int32_t n = static_cast<int32_t>(columns.size());
    for (size_t k = 0; k < rows.size(); ++k)
        TransferRow(*src, sourceRows.Row(rows[k]), 0, columns.data(), *dst,
                    RowOf(*dst, static_cast<int32_t>(dy + firstRow + k)), x0, n, rule);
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
