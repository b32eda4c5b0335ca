/*
 * Computes the spans, margins and edge crossings behind the tools' drawing and the paper's dirty
 * rectangle, with no state kept between calls. The edge search works in doubles and tries the side
 * towards b, then the top or bottom, then a corner, rejecting crossings that do not fit an
 * integer.
 */
#include "geometry.h"

namespace {

// Truncates towards zero; false when the value lies beyond 32 bits.
bool ToInteger(double value, int32_t* out) {
    // The lower bound is one below the smallest integer because truncation brings -2147483648.5
    // back into range. The negated test also rejects NaN.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return false;
    *out = int32_t(value);
    return true;
}

}  // namespace

RECT NormalizedRect(POINT a, POINT b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y};
}

int32_t MarginOf(int32_t thickness) { return thickness / 2 + 1; }

RECT Widened(const RECT& rectangle, int32_t margin) {
    auto held = [](int64_t value) {
        return LONG(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
    };
    return {held(int64_t(rectangle.left) - margin), held(int64_t(rectangle.top) - margin),
            held(int64_t(rectangle.right) + margin), held(int64_t(rectangle.bottom) + margin)};
}

POINT EdgePoint(const RECT& rectangle, POINT a, POINT b) {
    const int32_t left = rectangle.left, top = rectangle.top;
    const int32_t right = rectangle.right - 1, bottom = rectangle.bottom - 1;
    // Upright and level lines are settled first, so neither division below meets a zero divisor.
    if (b.x == a.x) return {a.x, b.y < top ? top : bottom};
    if (b.y == a.y) return {b.x < left ? left : right, a.y};

    const double slope = double(b.y - a.y) / double(b.x - a.x);
    const double offset = b.y - b.x * slope;
    int32_t value = 0;
    const int32_t side = b.x < a.x ? left : right;
    // From (50, 40) to (150, 60) in {0, 0, 100, 80}, slope 0.2 and offset 30 give 49.8 at x = 99,
    // hence (99, 49).
    if (ToInteger(side * slope + offset, &value) && top <= value && value <= bottom) return {side, value};
    if (b.y < a.y) {
        if (ToInteger((top - offset) / slope, &value) && left <= value && value <= right) return {value, top};
    } else if (ToInteger((bottom - offset) / slope, &value) && left <= value && value <= right) {
        return {value, bottom};
    }
    // Rounding put the crossing just past a corner: take that corner.
    return {b.x < a.x ? left : right, b.y < a.y ? top : bottom};
}

void Unite(RECT& into, const RECT& other) {
    RECT united;
    UnionRect(&united, &into, &other);
    into = united;
}

void ClipTo(RECT& rectangle, const RECT& clip) {
    RECT clipped;
    IntersectRect(&clipped, &rectangle, &clip);
    rectangle = clipped;
}
