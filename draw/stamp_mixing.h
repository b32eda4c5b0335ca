// How one pixel of a stamp mixes into the paper: the brush's rule, which
// never lets one stroke lay more than the stamp's opacity on a pixel, and the
// eraser's, where every stamp mixes on its own. Plain arithmetic on colours
// and opacity levels, shared by the direct path over pixel memory and the
// host's per-pixel blit.
#pragma once

#include <stdint.h>

typedef uint32_t Colour;  // 0x00BBGGRR, as the host library's

// A flag of the mixing: blank (colour 0) pixels are taken as the blank substitute.
constexpr uint32_t kStampUseBlankSubstitute = 1;
constexpr int32_t kFullOpacity = 128;

// Mixes colour p towards colour q by opacity o (o / 128 of the way), channel
// by channel, truncating towards zero; the top byte of the result is 0.
Colour MixColours(Colour p, Colour q, int32_t o);

// What a stamp mixes with: its opacity (0 to 128), the flags above and the
// colour that stands for blank paper.
struct StampMixing {
    int32_t opacity;
    uint32_t flags;
    Colour blankSubstitute;
};

// The eraser: the paper pixel d under a mask pixel of opacity `level`, the
// stamp's colour s.
Colour PlainStampPixel(const StampMixing& mixing, Colour d, Colour s, int32_t level);

// The brush: d as for the eraser, p the paper pixel the stroke mixes from,
// `coverage` the opacity the stroke has laid there so far. *newCoverage gets
// the pixel's new coverage, or -1 when it stays as it was.
Colour CoveredStampPixel(const StampMixing& mixing, Colour d, Colour p, Colour s, int32_t level, int32_t coverage,
                         int32_t* newCoverage);
