// The paper display decides blank or drawn for every pixel, so it works
// sixteen 24-bit (or four 32-bit) pixels at a time with SSE2: every 24-bit
// block is blended through a mask of its blank bytes; a 32-bit block that is
// all drawn is copied, one all blank is filled or skipped, and only one that
// holds both is blended. Row ends go pixel by pixel.
#include "paper_row.h"

#include <emmintrin.h>

namespace {

bool IsBlank(const uint8_t* pixel) { return (pixel[0] | pixel[1] | pixel[2]) == 0; }

// The bytes of one pixel in the paper colour (the fourth, if any, 0).
struct PaperPixel {
    explicit PaperPixel(Colour colour)
        : bytes{uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour), 0}, shown((colour & 0xFFFFFF) != 0) {}
    uint8_t bytes[4];
    bool shown;  // false: blank pixels leave the frame as it is
};

void ShowPixels(const uint8_t* from, uint8_t* to, int32_t count, int32_t bytesPerPixel, const PaperPixel& paper) {
    for (int32_t i = 0; i < count; ++i, from += bytesPerPixel, to += bytesPerPixel) {
        const uint8_t* shown = IsBlank(from) ? (paper.shown ? paper.bytes : nullptr) : from;
        if (!shown) continue;
        for (int32_t b = 0; b < bytesPerPixel; ++b) to[b] = shown[b];
    }
}

__m128i Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
// Bytes of `blank` where the mask is set, of `drawn` elsewhere.
__m128i Select(__m128i mask, __m128i blank, __m128i drawn) {
    return _mm_or_si128(_mm_and_si128(mask, blank), _mm_andnot_si128(mask, drawn));
}

// Eight mask bits as eight bytes of 0xFF (bit set) or 0, bit 0 first: a
// table lookup costs less than spreading the bits with vector arithmetic.
struct ByteMasks {
    ByteMasks() {
        for (uint32_t bits = 0; bits < 256; ++bits) {
            uint64_t bytes = 0;
            for (uint32_t b = 0; b < 8; ++b)
                if (bits & (1u << b)) bytes |= uint64_t(0xFF) << (8 * b);
            table[bits] = bytes;
        }
    }
    // 16 mask bits as 16 bytes.
    __m128i Of(uint32_t bits) const {
        const __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&table[bits & 0xFF]));
        const __m128i high = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&table[(bits >> 8) & 0xFF]));
        return _mm_unpacklo_epi64(low, high);
    }
    alignas(64) uint64_t table[256];
};
const ByteMasks kByteMasks;

uint32_t ZeroBytes(__m128i v) { return uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()))); }

// Sixteen 24-bit pixels (48 bytes, three vectors) per step. A blank pixel's
// bytes are all 0, so OR-ing the source with the masked paper (or frame)
// bytes shows every pixel right without selecting between the two. The step
// takes no branch: a busy paper mixes drawn and blank in almost every block,
// and telling all-drawn or all-blank blocks apart mispredicted more than the
// blend of a whole block costs.
int32_t ShowBlocks24(const uint8_t* from, uint8_t* to, int32_t count, const PaperPixel& paper) {
    const uint64_t pixelStarts = 0x249249249249ull;  // bits 0, 3, ..., 45: the first byte of each pixel
    alignas(16) uint8_t pattern[48];
    for (int32_t i = 0; i < 48; ++i) pattern[i] = paper.bytes[i % 3];
    __m128i fill[3];
    for (int32_t v = 0; v < 3; ++v) fill[v] = Load(pattern + 16 * v);

    int32_t done = 0;
    for (; done + 16 <= count; done += 16, from += 48, to += 48) {
        __m128i source[3];
        uint64_t zero = 0;
        for (int32_t v = 0; v < 3; ++v) {
            source[v] = Load(from + 16 * v);
            zero |= uint64_t(ZeroBytes(source[v])) << (16 * v);
        }
        // A pixel is blank when its three bytes are: bit 3p of `blank`. The
        // set bits lie three apart, so times 7 sets bits 3p..3p+2 without a
        // carry: the blank pixels' bytes.
        const uint64_t blank = zero & (zero >> 1) & (zero >> 2) & pixelStarts;
        const uint64_t blankBytes = blank * 7;
        for (int32_t v = 0; v < 3; ++v) {
            const __m128i mask = kByteMasks.Of(uint32_t(blankBytes >> (16 * v)));
            const __m128i shown = paper.shown ? fill[v] : Load(to + 16 * v);
            Store(to + 16 * v, _mm_or_si128(source[v], _mm_and_si128(mask, shown)));
        }
    }
    return done;
}

// Four 32-bit pixels (one vector) per step.
int32_t ShowBlocks32(const uint8_t* from, uint8_t* to, int32_t count, const PaperPixel& paper) {
    const __m128i colourBytes = _mm_set1_epi32(0x00FFFFFF);
    const __m128i fill = _mm_set1_epi32(int32_t(paper.bytes[0] | (paper.bytes[1] << 8) | (paper.bytes[2] << 16)));
    int32_t done = 0;
    for (; done + 4 <= count; done += 4, from += 16, to += 16) {
        const __m128i source = Load(from);
        const __m128i mask = _mm_cmpeq_epi32(_mm_and_si128(source, colourBytes), _mm_setzero_si128());
        const int bits = _mm_movemask_epi8(mask);
        if (bits == 0)
            Store(to, source);
        else if (bits != 0xFFFF || paper.shown)
            Store(to, Select(mask, paper.shown ? fill : Load(to), source));
    }
    return done;
}

}  // namespace

void ShowPaperRow(const uint8_t* from, uint8_t* to, int32_t count, int32_t bytesPerPixel, Colour paperColour) {
    const PaperPixel paper(paperColour);
    const int32_t done =
        bytesPerPixel == 3 ? ShowBlocks24(from, to, count, paper) : ShowBlocks32(from, to, count, paper);
    const intptr_t offset = intptr_t(done) * bytesPerPixel;
    ShowPixels(from + offset, to + offset, count - done, bytesPerPixel, paper);
}
