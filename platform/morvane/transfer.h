// The pixel transfer shared by the blits and the stretches: one destination
// row segment at a time, from a row of the source, under a mode and effect.
#pragma once

#include "pixel_format.h"

#include <vector>

namespace MorvaneImpl {

// Mode 1 skips source pixels of colour 0; any other mode copies them.
// Effect 1 mixes with coefficient param (clamped to 0..128); any other effect
// copies.
struct TransferRule {
    bool transparent;
    bool mix;
    uint32_t param;
    TransferRule(int32_t mode, int32_t effect, int32_t p)
        : transparent(mode == BlitTransparent),
          mix(effect == EffectSemiTransparent),
          param(static_cast<uint32_t>(p < 0     ? 0
                                      : p > 128 ? 128
                                                : p)) {}
};

// The rows a transfer reads. When source and destination are one Surface the
// rows read are first copied aside, so overlapping transfers read the
// original pixels.
class SourceRows {
public:
    SourceRows(const Storage& source, const Storage& destination, int32_t firstRow, int32_t rowCount);
    const uint8_t* Row(int32_t y) const {
        return copy_.empty() ? RowOf(source_, y) : copy_.data() + static_cast<intptr_t>(y - first_) * source_.pitch;
    }

private:
    const Storage& source_;
    int32_t first_;
    std::vector<uint8_t> copy_;
};

// Writes n pixels of the destination row starting at column dx. Source pixel
// i is column columns[i] of sourceRow, or column sx + i when columns is none.
void TransferRow(const Storage& source, const uint8_t* sourceRow, int32_t sx, const int32_t* columns,
                 const Storage& destination, uint8_t* destinationRow, int32_t dx, int32_t n, const TransferRule& rule);

}  // namespace MorvaneImpl
