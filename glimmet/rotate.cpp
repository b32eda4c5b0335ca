#include "rotate.h"

#include <emmintrin.h>
#include <math.h>
#include <string.h>

namespace {

const double kDegreesToRadians = 0.017453292519444445;  // 3.1415926535 / 180
const double kRadiansToDegrees = 57.29577791868204;     // 180 / pi, rounded to single precision
const int32_t kFullTurn = 360;

// Round to the nearest integer, halves to even (the processor's rounding,
// as lrintf, without a call per sample). Values far outside any picture are
// held to a range where the conversion is defined: MAXSS gives its second
// operand for NaN, so NaN becomes the lower limit.
inline int32_t Nearest(float value) {
    const float limit = 1073741824.0f;  // 2^30
    __m128 v = _mm_max_ss(_mm_set_ss(value), _mm_set_ss(-limit));
    v = _mm_min_ss(v, _mm_set_ss(limit));
    return _mm_cvtss_si32(v);
}

inline int32_t Larger(int32_t a, int32_t b) { return a > b ? a : b; }

inline void CopyPixel(uint8_t* to, const uint8_t* from, int32_t bytes) {
    switch (bytes) {
        case 1: to[0] = from[0]; break;
        case 2: memcpy(to, from, 2); break;
        case 3:
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            break;
        case 4: memcpy(to, from, 4); break;
        default: break;
    }
}

// Samples `count` destination pixels from the position (a, b), stepping
// (cs, sn) in single precision per pixel; leaves (a, b) where the next pixel
// samples, so a row sampled in pieces takes exactly the steps of one walk.
template <int Bytes>
void SampleRun(const PixelView& source, uint8_t* to, int32_t count, float& a, float& b, float cs, float sn) {
    float x = a, y = b;
    for (int32_t i = 0; i < count; ++i, to += Bytes) {
        const int32_t ix = Nearest(x), iy = Nearest(y);
        x += cs;
        y += sn;
        if (uint32_t(ix) < uint32_t(source.width) && uint32_t(iy) < uint32_t(source.height))
            CopyPixel(to, source.bits + iy * source.pitch + ix * Bytes, Bytes);
        else
            memset(to, 0, Bytes);
    }
    a = x;
    b = y;
}

void Sample(const PixelView& source, uint8_t* to, int32_t count, float& a, float& b, float cs, float sn) {
    switch (source.bytesPerPixel) {
        case 1: SampleRun<1>(source, to, count, a, b, cs, sn); break;
        case 2: SampleRun<2>(source, to, count, a, b, cs, sn); break;
        case 3: SampleRun<3>(source, to, count, a, b, cs, sn); break;
        case 4: SampleRun<4>(source, to, count, a, b, cs, sn); break;
        default: break;
    }
}

// Pixels of a destination row, counted from either end, that fall wholly
// outside the source and are written as colour 0 without sampling.
struct OutsideRuns {
    int32_t lead;
    int32_t trail;
};

OutsideRuns RowOutsideRuns(float t, float v, float cs, float sn, int32_t width, const PixelView& source) {
    int32_t lead = 0;
    if (Nearest(t) < 0) lead = Nearest(float(-double(t) / cs));
    if (Nearest(v) < 0) lead = Larger(lead, Nearest(float(-double(v) / sn)));
    lead = Larger(lead, 0);

    int32_t trail = 0;
    const float xEnd = float(double(width - 1) * cs + t);
    if (Nearest(xEnd) >= source.width) trail = Nearest(float((double(xEnd) - source.width) / cs));
    const float yEnd = float(double(width - 1) * sn + v);
    if (Nearest(yEnd) >= source.height) trail = Larger(trail, Nearest(float((double(yEnd) - source.height) / sn)));
    trail = Larger(trail, 0);

    int64_t excess = int64_t(lead) + trail - width;
    if (excess > 0) {
        const int32_t fromTrail = excess < trail ? int32_t(excess) : trail;
        trail -= fromTrail;
        excess -= fromTrail;
        lead -= int32_t(excess);
    }
    return OutsideRuns{lead, trail};
}

}  // namespace

int32_t NormaliseAngle(int32_t degrees) {
    int64_t a = degrees;
    if (a < 0) a += kFullTurn * ((359 - a) / kFullTurn);
    if (a >= kFullTurn) a %= kFullTurn;
    return int32_t(a);
}

TurnTrig TrigOf(int32_t degrees) {
    if (degrees == 90) return TurnTrig{0, 1};
    if (degrees == 270) return TurnTrig{0, -1};
    const double radians = degrees * kDegreesToRadians;
    return TurnTrig{cos(radians), sin(radians)};
}

int32_t BytesPerPixelOfDepth(int32_t depth) {
    switch (depth) {
        case 8: return 1;
        case 15:
        case 16: return 2;
        case 24: return 3;
        case 32: return 4;
        default: return 0;
    }
}

TurnedSize RotatedSize(int32_t width, int32_t height, int32_t degrees) {
    const TurnTrig trig = TrigOf(NormaliseAngle(degrees));
    const double cs = trig.cos;
    const float sn = float(trig.sin);
    const double right = double(width) - 1, bottom = double(height) - 1;

    // The turned pixel centres of the corners (0, 0), (right, 0), (0, bottom)
    // and (right, bottom): X = x cos + y sin, Y = -x sin + y cos.
    const float xTopRight = float(right * cs);
    const double yTopRight = -right * sn;
    const float xBottomLeft = float(bottom * sn);
    const float yBottomLeft = float(bottom * cs);
    const float xBottomRight = xTopRight + xBottomLeft;
    const float yBottomRight = float(-right * sn + bottom * cs);

    const double xs[4] = {0, xTopRight, xBottomLeft, xBottomRight};
    const double ys[4] = {0, yTopRight, yBottomLeft, yBottomRight};
    double minX = 0, minY = 0;
    for (int i = 0; i < 4; ++i) {
        if (xs[i] < minX) minX = xs[i];
        if (ys[i] < minY) minY = ys[i];
    }
    double spanX = 0, spanY = 0;
    for (int i = 0; i < 4; ++i) {
        spanX = fmax(spanX, trunc(xs[i] - minX));
        spanY = fmax(spanY, trunc(ys[i] - minY));
    }
    const double limit = 2147483646.0;
    return TurnedSize{int32_t(fmin(spanX, limit)) + 1, int32_t(fmin(spanY, limit)) + 1};
}

void TurnQuarterPixels(const PixelView& source, const PixelView& destination, bool clockwise) {
    const int32_t bytes = source.bytesPerPixel;
    if (bytes == 0) return;
    const int32_t w = source.width, h = source.height;
    for (int32_t sy = 0; sy < h; ++sy) {
        const uint8_t* from = source.bits + sy * source.pitch;
        // Counter-clockwise: source (sx, sy) lands at (sy, w - 1 - sx), so a
        // source row runs up destination column sy. Clockwise: at
        // (h - 1 - sy, sx), down column h - 1 - sy.
        uint8_t* to;
        intptr_t step;
        if (clockwise) {
            to = destination.bits + intptr_t(h - 1 - sy) * bytes;
            step = destination.pitch;
        } else {
            to = destination.bits + intptr_t(w - 1) * destination.pitch + intptr_t(sy) * bytes;
            step = -destination.pitch;
        }
        for (int32_t sx = 0; sx < w; ++sx, from += bytes, to += step) CopyPixel(to, from, bytes);
    }
}

namespace {

// What is left to sample of one destination row: columns Next to End, the
// next of them sampling the source at (A, B).
struct RowToSample {
    uint8_t* row;
    int32_t next;
    int32_t end;
    float a;
    float b;
};

// A turned row runs diagonally through the source, so one whole row after
// another reaches a new source row every pixel or two and soon leaves the
// caches. Bands of rows are sampled instead a block of columns at a time:
// neighbouring rows read neighbouring source pixels while they are at hand.
const int32_t kTurnBandRows = 32;
const int32_t kTurnBlockColumns = 64;

// Asks the caches for what the row's next block will touch, its destination
// bytes and the source along its path, while the other rows of the band are
// sampled. A hint only: a prefetch reads nothing and never faults.
void Prefetch(const PixelView& source, const RowToSample& row, int32_t bytes, float cs, float sn) {
    if (row.next >= row.end) return;
    const uint8_t* to = row.row + intptr_t(row.next) * bytes;
    for (int32_t k = 0; k < kTurnBlockColumns * bytes; k += 64)
        _mm_prefetch(reinterpret_cast<const char*>(to + k), _MM_HINT_T0);
    for (int32_t k = 0; k < kTurnBlockColumns; k += 16) {
        const int32_t ix = Nearest(row.a + k * cs), iy = Nearest(row.b + k * sn);
        if (uint32_t(ix) < uint32_t(source.width) && uint32_t(iy) < uint32_t(source.height))
            _mm_prefetch(reinterpret_cast<const char*>(source.bits + iy * source.pitch + ix * bytes), _MM_HINT_T0);
    }
}

}  // namespace

void TurnArbitraryPixels(const PixelView& source, const PixelView& destination, int32_t degrees) {
    if (source.bytesPerPixel == 0) return;
    const TurnTrig trig = TrigOf(NormaliseAngle(degrees));
    const float cs = float(trig.cos), sn = float(trig.sin);
    const int32_t w = destination.width, h = destination.height;
    const int32_t bytes = source.bytesPerPixel;

    // Source position of the destination's top-left pixel: the destination
    // centre samples the source centre. One pixel right adds (cs, sn), one
    // row down adds (-sn, cs).
    float t = float(source.width / 2.0 - w * double(cs) / 2 + h * double(sn) / 2);
    float v = float(source.height / 2.0 - w * double(sn) / 2 - h * double(cs) / 2);

    RowToSample band[kTurnBandRows];
    for (int32_t top = 0; top < h; top += kTurnBandRows) {
        const int32_t rows = h - top < kTurnBandRows ? h - top : kTurnBandRows;
        int32_t bandStart = w, bandEnd = 0;
        for (int32_t r = 0; r < rows; ++r) {
            RowToSample& row = band[r];
            row.row = destination.bits + (top + r) * destination.pitch;
            if (cs != 0 && sn != 0) {
                const OutsideRuns runs = RowOutsideRuns(t, v, cs, sn, w, source);
                memset(row.row, 0, size_t(runs.lead) * bytes);
                row.next = runs.lead;
                row.end = w - runs.trail;
                row.a = float(t + runs.lead * double(cs));
                row.b = float(v + runs.lead * double(sn));
                memset(row.row + intptr_t(row.end) * bytes, 0, size_t(runs.trail) * bytes);
            } else {
                row.next = 0;
                row.end = w;
                row.a = t;
                row.b = v;
            }
            if (row.next < row.end) {
                if (row.next < bandStart) bandStart = row.next;
                if (row.end > bandEnd) bandEnd = row.end;
            }
            t -= sn;
            v += cs;
        }
        for (int32_t block = bandStart; block < bandEnd; block += kTurnBlockColumns) {
            const int32_t blockEnd = bandEnd - block < kTurnBlockColumns ? bandEnd : block + kTurnBlockColumns;
            for (int32_t r = 0; r < rows; ++r) {
                RowToSample& row = band[r];
                const int32_t end = row.end < blockEnd ? row.end : blockEnd;
                if (row.next >= end) continue;
                Sample(source, row.row + intptr_t(row.next) * bytes, end - row.next, row.a, row.b, cs, sn);
                row.next = end;
                Prefetch(source, row, bytes, cs, sn);
            }
        }
    }
}

int32_t AngleTowardsPoint(int32_t cx, int32_t cy, int32_t x, int32_t y) {
    if (x == cx) return y < cy ? 90 : 270;
    const double dx = fabs(double(x) - cx), dy = fabs(double(y) - cy);
    const int32_t d = int32_t(atan2(dy, dx) * kRadiansToDegrees);
    if (x > cx) return y <= cy ? d : (kFullTurn - d) % kFullTurn;
    return y <= cy ? 180 - d : 180 + d;
}
