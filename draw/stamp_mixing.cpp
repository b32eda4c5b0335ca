/*
 * Blends a stamp's colour into a paper pixel with integer arithmetic. Both stamp rules settle
 * blank pixels first, return early if the stamp's colour is already there, and leave the blend to
 * MixColours.
 */
#include "stamp_mixing.h"

Colour MixColours(Colour p, Colour q, int32_t o) {
    Colour mixed = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int32_t from = int32_t((p >> shift) & 0xFF);
        const int32_t to = int32_t((q >> shift) & 0xFF);
        mixed |= Colour((from + ((to - from) * o) / 128) & 0xFF) << shift;
    }
    return mixed;
}

Colour PlainStampPixel(const StampMixing& mixing, Colour d, Colour s, int32_t level) {
    Colour a = d;
    if ((mixing.flags & kStampUseBlankSubstitute) && a == 0) a = mixing.blankSubstitute;
    if (s == a) return a;
    // Only a product of 128 * 128 or more keeps a stamp colour of 0; at level 64 it is 8192, so
    // the pixel fades towards the substitute.
    if (s == 0 && mixing.opacity * level < 0x4000) s = mixing.blankSubstitute;
    return MixColours(a, s, (mixing.opacity * level) / 128);
}

Colour CoveredStampPixel(const StampMixing& mixing, Colour d, Colour p, Colour s, int32_t level, int32_t coverage,
                         int32_t* newCoverage) {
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
    // Mixes from p by the total reached, not from d by the increment, so overlapping stamps do not
    // compound.
    return MixColours(p, s, reached);
}
