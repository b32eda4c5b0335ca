// How one pixel of a stamp mixes into the paper: the brush's rule, which
// never lets one stroke lay more than the stamp's opacity on a pixel, and the
// eraser's, where every stamp mixes on its own. Plain arithmetic on colours
// and opacity levels, shared by the direct path over pixel memory and the
// host's per-pixel blit; inline, as both call it for every pixel of a stamp.
#pragma once

#include <stdint.h>

typedef uint32_t Colour;  // 0x00BBGGRR, as the host library's

// A flag of the mixing: blank (colour 0) pixels are taken as the blank substitute.
constexpr uint32_t kStampUseBlankSubstitute = 1;
constexpr int32_t kFullOpacity = 128;

// Mixes colour p towards colour q by opacity o (o / 128 of the way), channel
// by channel, truncating towards zero; the top byte of the result is 0.
inline Colour MixColours(Colour p, Colour q, int32_t o) {
    Colour mixed = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int32_t from = int32_t((p >> shift) & 0xFF);
        const int32_t to = int32_t((q >> shift) & 0xFF);
        mixed |= Colour((from + ((to - from) * o) / 128) & 0xFF) << shift;
    }
    return mixed;
}

// What a stamp mixes with: its opacity (0 to 128), the flags above and the
// colour that stands for blank paper.
struct StampMixing {
    int32_t opacity;
    uint32_t flags;
    Colour blankSubstitute;
};

// The eraser: the paper pixel d under a mask pixel of opacity `level`, the
// stamp's colour s.
inline Colour PlainStampPixel(const StampMixing& mixing, Colour d, Colour s, int32_t level) {
    Colour a = d;
    if ((mixing.flags & kStampUseBlankSubstitute) && a == 0) a = mixing.blankSubstitute;
    if (s == a) return a;
    if (s == 0 && mixing.opacity * level < 0x4000) s = mixing.blankSubstitute;
    return MixColours(a, s, (mixing.opacity * level) / 128);
}

// The brush: d as for the eraser, p the paper pixel the stroke mixes from,
// `coverage` the opacity the stroke has laid there so far. *newCoverage gets
// the pixel's new coverage, or -1 when it stays as it was.
inline Colour CoveredStampPixel(const StampMixing& mixing, Colour d, Colour p, Colour s, int32_t level,
                                int32_t coverage, int32_t* newCoverage) {
    *newCoverage = -1;
    Colour a = d;
    if (mixing.flags & kStampUseBlankSubstitute) {
        if (a == 0) a = mixing.blankSubstitute;
        if (p == 0) p = mixing.blankSubstitute;
    }
    if (s == a) return a;
    const int32_t add = (mixing.opacity * level) / 128;
    if (coverage == mixing.opacity) return a;
    const int32_t reached = coverage + add < mixing.opacity ? coverage + add : mixing.opacity;
    *newCoverage = reached;
    return MixColours(p, s, reached);
}
