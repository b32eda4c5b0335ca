// Helpers of the Morvane tests: the depths to try, Surfaces that clean up
// after themselves and a plain pixel model to compare them with.
#pragma once

#include <gtest/gtest.h>

#include "morvane.h"
#include "standin.h"
#include "test_surface.h"

namespace morvane_test {

const int32_t kDepths[] = {8, 15, 16, 24, 32};
const int32_t kTrueColourDepths[] = {24, 32};

using test_support::TestSurface;

// The colour a Surface of `depth` bits holds after SetPixel(colour).
inline Colour Representable(int32_t depth, Colour colour) {
    TestSurface one(1, 1, depth);
    one.Set(0, 0, colour);
    return one.At(0, 0);
}

// A distinct colour for each pixel position, never 0.
inline Colour Distinct(int32_t x, int32_t y) {
    return 0x00102030u + static_cast<Colour>(x) * 0x0000001Fu + static_cast<Colour>(y) * 0x00002300u;
}

// Fills a Surface with Distinct() colours.
inline void PaintDistinct(TestSurface& s) {
    for (int32_t y = 0; y < s.Height(); ++y)
        for (int32_t x = 0; x < s.Width(); ++x) s.Set(x, y, Distinct(x, y));
}

// A colour no Distinct() pixel has, for pixels a call must leave alone.
const Colour kMarker = 0x00A5A5A5;

inline Colour Rgb(int r, int g, int b) { return static_cast<Colour>(r | (g << 8) | (b << 16)); }

}  // namespace morvane_test
