#include "rotate.h"

#include <math.h>
#include <string.h>

#include "surface_util.h"

namespace {

const double DegreesToRadians = 0.017453292519444445;  // 3.1415926535 / 180
const double RadiansToDegrees = 57.29577791868204;     // 180 / pi, rounded to single precision
const int32_t FullTurn = 360;

// Round to the nearest integer, halves to even. Values far outside any
// picture are held to a range where the integer conversion is defined.
inline int32_t Nearest(float value) {
    const float limit = 1073741824.0f;      // 2^30
    if (!(value > -limit)) value = -limit;  // NaN too
    if (value > limit) value = limit;
    return int32_t(lrintf(value));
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

// Samples `count` destination pixels from the start position (a, b),
// stepping (cs, sn) in single precision per pixel.
template <int Bytes>
void SampleRun(const PixelView& source, uint8_t* to, int32_t count, float a, float b, float cs, float sn) {
    for (int32_t i = 0; i < count; ++i, to += Bytes) {
        const int32_t ix = Nearest(a), iy = Nearest(b);
        a += cs;
        b += sn;
        if (uint32_t(ix) < uint32_t(source.Width) && uint32_t(iy) < uint32_t(source.Height))
            CopyPixel(to, source.Bits + iy * source.Pitch + ix * Bytes, Bytes);
        else
            memset(to, 0, Bytes);
    }
}

void Sample(const PixelView& source, uint8_t* to, int32_t count, float a, float b, float cs, float sn) {
    switch (source.BytesPerPixel) {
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
    int32_t Lead;
    int32_t Trail;
};

OutsideRuns RowOutsideRuns(float t, float v, float cs, float sn, int32_t width, const PixelView& source) {
    int32_t lead = 0;
    if (Nearest(t) < 0) lead = Nearest(float(-double(t) / cs));
    if (Nearest(v) < 0) lead = Larger(lead, Nearest(float(-double(v) / sn)));
    lead = Larger(lead, 0);

    int32_t trail = 0;
    const float xEnd = float(double(width - 1) * cs + t);
    if (Nearest(xEnd) >= source.Width) trail = Nearest(float((double(xEnd) - source.Width) / cs));
    const float yEnd = float(double(width - 1) * sn + v);
    if (Nearest(yEnd) >= source.Height) trail = Larger(trail, Nearest(float((double(yEnd) - source.Height) / sn)));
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

PixelView LockedView(const SurfaceLock& lock, int32_t depth) {
    PixelView view{};
    view.Bits = lock.Bits();
    if (!view.Bits) return view;
    view.Pitch = lock.Pitch();
    view.Width = lock.Width();
    view.Height = lock.Height();
    view.BytesPerPixel = BytesPerPixelOfDepth(depth);
    return view;
}

}  // namespace

int32_t NormaliseAngle(int32_t degrees) {
    int64_t a = degrees;
    if (a < 0) a += FullTurn * ((359 - a) / FullTurn);
    if (a >= FullTurn) a %= FullTurn;
    return int32_t(a);
}

TurnTrig TrigOf(int32_t degrees) {
    if (degrees == 90) return TurnTrig{0, 1};
    if (degrees == 270) return TurnTrig{0, -1};
    const double radians = degrees * DegreesToRadians;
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
    const double cs = trig.Cos;
    const float sn = float(trig.Sin);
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
    const int32_t bytes = source.BytesPerPixel;
    if (bytes == 0) return;
    const int32_t w = source.Width, h = source.Height;
    for (int32_t sy = 0; sy < h; ++sy) {
        const uint8_t* from = source.Bits + sy * source.Pitch;
        // Counter-clockwise: source (sx, sy) lands at (sy, w - 1 - sx), so a
        // source row runs up destination column sy. Clockwise: at
        // (h - 1 - sy, sx), down column h - 1 - sy.
        uint8_t* to;
        intptr_t step;
        if (clockwise) {
            to = destination.Bits + intptr_t(h - 1 - sy) * bytes;
            step = destination.Pitch;
        } else {
            to = destination.Bits + intptr_t(w - 1) * destination.Pitch + intptr_t(sy) * bytes;
            step = -destination.Pitch;
        }
        for (int32_t sx = 0; sx < w; ++sx, from += bytes, to += step) CopyPixel(to, from, bytes);
    }
}

void TurnArbitraryPixels(const PixelView& source, const PixelView& destination, int32_t degrees) {
    if (source.BytesPerPixel == 0) return;
    const TurnTrig trig = TrigOf(NormaliseAngle(degrees));
    const float cs = float(trig.Cos), sn = float(trig.Sin);
    const int32_t w = destination.Width, h = destination.Height;
    const int32_t bytes = source.BytesPerPixel;

    // Source position of the destination's top-left pixel: the destination
    // centre samples the source centre. One pixel right adds (cs, sn), one
    // row down adds (-sn, cs).
    float t = float(source.Width / 2.0 - w * double(cs) / 2 + h * double(sn) / 2);
    float v = float(source.Height / 2.0 - w * double(sn) / 2 - h * double(cs) / 2);

    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = destination.Bits + y * destination.Pitch;
        if (cs != 0 && sn != 0) {
            const OutsideRuns runs = RowOutsideRuns(t, v, cs, sn, w, source);
            memset(row, 0, size_t(runs.Lead) * bytes);
            const float a = float(t + runs.Lead * double(cs));
            const float b = float(v + runs.Lead * double(sn));
            const int32_t middle = w - runs.Lead - runs.Trail;
            Sample(source, row + intptr_t(runs.Lead) * bytes, middle, a, b, cs, sn);
            memset(row + intptr_t(runs.Lead + middle) * bytes, 0, size_t(runs.Trail) * bytes);
        } else {
            Sample(source, row, w, t, v, cs, sn);
        }
        t -= sn;
        v += cs;
    }
}

bool RotateQuarter(Surface* destination, Surface* source, bool clockwise) {
    const int32_t depth = Morvane::GetSurfaceDepth(source);
    if (Morvane::GetSurfaceDepth(destination) != depth) return false;
    const SurfaceLock sourceLock(source), destinationLock(destination);
    PixelView from = LockedView(sourceLock, depth);
    PixelView to = LockedView(destinationLock, depth);
    const bool fits = from.Bits && to.Bits && to.Width >= from.Height && to.Height >= from.Width;
    if (fits) TurnQuarterPixels(from, to, clockwise);
    return fits;
}

bool RotateArbitrary(Surface* destination, Surface* source, int32_t degrees) {
    const int32_t angle = NormaliseAngle(degrees);
    const int32_t width = Morvane::GetSurfaceWidth(source), height = Morvane::GetSurfaceHeight(source);
    if (angle == 0 || angle == 180) {
        const int32_t copied =
            Morvane::BlitRect(source, destination, 0, 0, 0, 0, width, height, BlitOpaque, EffectNone, 0, 0);
        if (copied && angle == 180) {
            Morvane::FlipRectHorizontally(destination, 0, 0, width, height);
            Morvane::FlipRectVertically(destination, 0, 0, width, height);
        }
        return copied != 0;
    }
    const int32_t depth = Morvane::GetSurfaceDepth(source);
    if (Morvane::GetSurfaceDepth(destination) != depth) return false;
    const SurfaceLock sourceLock(source), destinationLock(destination);
    PixelView from = LockedView(sourceLock, depth);
    PixelView to = LockedView(destinationLock, depth);
    const bool locked = from.Bits && to.Bits;
    if (locked) TurnArbitraryPixels(from, to, angle);
    return locked;
}

bool RotateSurface(Surface* destination, Surface* source, int32_t degrees) {
    const int32_t angle = NormaliseAngle(degrees);
    const int32_t width = Morvane::GetSurfaceWidth(source), height = Morvane::GetSurfaceHeight(source);
    if (angle == 90 || angle == 270) {
        if (!CreateValidSurface(destination, height, width, source)) return false;
        return RotateQuarter(destination, source, angle == 270);
    }
    if (angle == 180) {
        if (!CreateValidSurface(destination, width, height, source)) return false;
        Morvane::BlitRect(source, destination, 0, 0, 0, 0, width, height, BlitOpaque, EffectNone, 0, 0);
        Morvane::FlipHorizontally(destination);
        Morvane::FlipVertically(destination);
        return true;
    }
    const TurnedSize size = RotatedSize(width, height, angle);
    if (size.Width <= 0 || size.Height <= 0) return false;
    if (!CreateValidSurface(destination, size.Width, size.Height, source)) return false;
    Morvane::FillSurface(destination, 0);
    return RotateArbitrary(destination, source, angle);
}

int32_t AngleTowardsPoint(int32_t cx, int32_t cy, int32_t x, int32_t y) {
    if (x == cx) return y < cy ? 90 : 270;
    const double dx = fabs(double(x) - cx), dy = fabs(double(y) - cy);
    const int32_t d = int32_t(atan2(dy, dx) * RadiansToDegrees);
    if (x > cx) return y <= cy ? d : (FullTurn - d) % FullTurn;
    return y <= cy ? 180 - d : 180 + d;
}
