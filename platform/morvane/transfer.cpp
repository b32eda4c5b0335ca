// Row transfers: direct byte loops between 24 and 32 bits, index copies
// between 8-bit Surfaces of one palette, colour conversion otherwise.
#include "transfer.h"

#include <string.h>

namespace MorvaneImpl {

// When a Surface is blitted onto itself, the source rows are saved before the first write, as
// later rows may read pixels that were already overwritten. For two different storages copy_ stays
// empty and costs nothing. Whole rows are taken, so the copy has the same pitch as the source.
SourceRows::SourceRows(const Storage& source, const Storage& destination, int32_t firstRow, int32_t rowCount)
    : source_(source), first_(firstRow) {
    if (&source != &destination || rowCount <= 0) return;
    copy_.resize(static_cast<size_t>(rowCount) * source.pitch);
    memcpy(copy_.data(), RowOf(source, firstRow), copy_.size());
}

namespace {

// The byte counts are template arguments, so the pixel loop has fixed strides for each of the four
// pairs.
template <int SourceBytes, int DestinationBytes>
void TrueColourRow(const uint8_t* sourceRow, int32_t sx, const int32_t* columns, uint8_t* d, int32_t n,
                   const TransferRule& rule) {
    for (int32_t i = 0; i < n; ++i, d += DestinationBytes) {
        // Entries of columns are absolute source columns, so sx counts only when there is no
        // table.
        const uint8_t* s = sourceRow + static_cast<intptr_t>(columns ? columns[i] : sx + i) * SourceBytes;
        // Black means transparent; a fourth source byte is not looked at.
        if (rule.transparent && (s[0] | s[1] | s[2]) == 0) continue;
        if (rule.mix) {
            d[0] = static_cast<uint8_t>(MixChannel(s[0], d[0], rule.param));
            d[1] = static_cast<uint8_t>(MixChannel(s[1], d[1], rule.param));
            d[2] = static_cast<uint8_t>(MixChannel(s[2], d[2], rule.param));
        } else {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
        if (DestinationBytes == 4) d[3] = 0;
    }
}

bool SamePalette(const Storage& a, const Storage& b) { return memcmp(a.palette, b.palette, sizeof a.palette) == 0; }

}  // namespace

void TransferRow(const Storage& source, const uint8_t* sourceRow, int32_t sx, const int32_t* columns,
                 const Storage& destination, uint8_t* destinationRow, int32_t dx, int32_t n, const TransferRule& rule) {
    const int32_t sb = source.bytesPerPixel, db = destination.bytesPerPixel;
    uint8_t* d = destinationRow + static_cast<intptr_t>(dx) * db;
    // Depth is compared and not the pixel size, because 15 and 16 bits both take two bytes but lay
    // out their channels differently.
    if (!columns && !rule.transparent && !rule.mix && source.depth == destination.depth &&
        (source.depth != 8 || SamePalette(source, destination))) {
        memmove(d, sourceRow + static_cast<intptr_t>(sx) * sb, static_cast<size_t>(n) * sb);
        return;
    }
    if (sb >= 3 && db >= 3) {
        if (sb == 3 && db == 3)
            TrueColourRow<3, 3>(sourceRow, sx, columns, d, n, rule);
        else if (sb == 3)
            TrueColourRow<3, 4>(sourceRow, sx, columns, d, n, rule);
        else if (db == 3)
            TrueColourRow<4, 3>(sourceRow, sx, columns, d, n, rule);
        else
            TrueColourRow<4, 4>(sourceRow, sx, columns, d, n, rule);
        return;
    }
    // Mixing is left to the general loop, since a mixed colour needs a new index.
    if (source.depth == 8 && destination.depth == 8 && !rule.mix && SamePalette(source, destination)) {
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t index = sourceRow[columns ? columns[i] : sx + i];
            // Tests the colour and not the index, because black may sit at any palette entry, or
            // at several.
            if (rule.transparent && Decode(source, index) == 0) continue;
            d[i] = index;
        }
        return;
    }
    for (int32_t i = 0; i < n; ++i, d += db) {
        Colour c =
            Decode(source, LoadRaw(source, sourceRow + static_cast<intptr_t>(columns ? columns[i] : sx + i) * sb));
        if (rule.transparent && c == 0) continue;
        // Mixing works on decoded colours, as raw values of two formats or palettes cannot be
        // combined.
        if (rule.mix) c = Mix(c, Decode(destination, LoadRaw(destination, d)), rule.param);
        StoreRaw(destination, d, Encode(destination, c));
    }
}

}  // namespace MorvaneImpl
