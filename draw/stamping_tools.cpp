// Brush and eraser, and the geometry helpers the tools share.
#include <math.h>

#include "draw_context.h"
#include "tools.h"

namespace {

// Paints by stamping along the mouse path straight into the surface, and supplies the rectangle
// and edge calculations other tools use too. A press on the paper captures the mouse, stores the
// clip rectangle and opens a stroke with strokeFlag; moves add stamps and enlarge workRect, and
// EndStroke closes the stroke on release or abandonment. Points off the paper are replaced by the
// place where the path crosses its edge.
const Colour kBlankSubstitute = 0;

// Truncates towards zero; false when the value lies beyond 32 bits.
bool ToInteger(double value, int32_t* out) {
    // The lower bound lies one below the 32-bit minimum because -2147483648.5 still truncates to a
    // value that fits. NaN fails both comparisons and is refused too.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return false;
    *out = int32_t(value);
    return true;
}

void Unite(RECT& into, const RECT& other) {
    RECT united;
    UnionRect(&united, &into, &other);
    into = united;
}

// Without any overlap IntersectRect yields the all-zero rectangle.
void ClipTo(RECT& rectangle, const RECT& clip) {
    RECT clipped;
    IntersectRect(&clipped, &rectangle, &clip);
    rectangle = clipped;
}

}  // namespace

void Tool::AbandonDrag(Paper& paper) {
    if (paper.HasCapture()) paper.ReleaseMouse();
    RECT whole = paper.GetRect();
    paper.Invalidate(whole);
}

RECT NormalizedRect(POINT a, POINT b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y};
}

int32_t MarginOf(int32_t thickness) { return thickness / 2 + 1; }

RECT Widened(const RECT& rectangle, int32_t margin) {
    // The sums are made in 64 bits so that they cannot wrap before the check: right = 2147483646
    // with margin 3 is held at 2147483647.
    auto held = [](int64_t value) {
        return LONG(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
    };
    return {held(int64_t(rectangle.left) - margin), held(int64_t(rectangle.top) - margin),
            held(int64_t(rectangle.right) + margin), held(int64_t(rectangle.bottom) + margin)};
}

POINT EdgePoint(const RECT& rectangle, POINT a, POINT b) {
    const int32_t left = rectangle.left, top = rectangle.top;
    // Right and bottom are exclusive in a RECT, so the last pixels inside lie one before them.
    const int32_t right = rectangle.right - 1, bottom = rectangle.bottom - 1;
    // Vertical and horizontal lines leave early: the first would divide by zero in the slope, the
    // second would divide by a zero slope further down.
    if (b.x == a.x) return {a.x, b.y < top ? top : bottom};
    if (b.y == a.y) return {b.x < left ? left : right, a.y};

    const double slope = double(b.y - a.y) / double(b.x - a.x);
    const double offset = b.y - b.x * slope;
    int32_t value = 0;
    const int32_t side = b.x < a.x ? left : right;
    // Tries the side b lies towards. In (0, 0, 100, 100), from (50, 50) to (150, 70), slope 0.2
    // and offset 40 give 59.8 at x = 99, so the result is (99, 59).
    if (ToInteger(side * slope + offset, &value) && top <= value && value <= bottom) return {side, value};
    if (b.y < a.y) {
        // Steeper lines leave through the top or, below, the bottom: from (50, 50) to (60, 150),
        // slope 10 and offset -450 give 540 at x = 99, so the bottom is tried: 549 / 10 truncates
        // to (54, 99).
        if (ToInteger((top - offset) / slope, &value) && left <= value && value <= right) return {value, top};
    } else if (ToInteger((bottom - offset) / slope, &value) && left <= value && value <= right) {
        return {value, bottom};
    }
    // Rounding put the crossing just past a corner: take that corner.
    return {b.x < a.x ? left : right, b.y < a.y ? top : bottom};
}

StampingTool::StampingTool(DrawContext& context, StampRule rule)
    : stamp(context.coverage, rule, kFullOpacity), context_(context) {}

RECT StampingTool::StampBox(POINT point) const {
    const POINT topLeft = stamp.ExtentTopLeft(), bottomRight = stamp.ExtentBottomRight();
    return {point.x + topLeft.x, point.y + topLeft.y, point.x + bottomRight.x, point.y + bottomRight.y};
}

RECT StampingTool::WidenedRect(POINT a, POINT b) const {
    const POINT topLeft = stamp.ExtentTopLeft(), bottomRight = stamp.ExtentBottomRight();
    RECT widened = NormalizedRect(a, b);
    widened.left += topLeft.x;
    widened.top += topLeft.y;
    widened.right += bottomRight.x;
    widened.bottom += bottomRight.y;
    return widened;
}

void StampingTool::Stamp(POINT from, POINT to, Paper& paper) {
    // Blank counts as black in the soft edge: what a stroke leaves never
    // depends on the paper colour of the moment, so a later paper colour
    // shows no halo of an earlier one.
    stamp.StampLine(from.x, from.y, to.x, to.y, paper.GetSurface(), kStampUseBlankSubstitute, kBlankSubstitute);
}

void StampingTool::OnLeftDown(POINT point, Paper& paper) {
    context_.clipRect = paper.GetRect();
    // A press off the paper takes no capture, so the moves and the release that follow it do
    // nothing to the paper.
    if (!PtInRect(&context_.clipRect, point)) return;
    paper.CaptureMouse();
    current = previous = point;
    context_.workRect = StampBox(point);
    Stamp(point, point, paper);
    paper.Invalidate(context_.workRect);
    strokeFlag = 1;
}

void StampingTool::OnMouseMove(POINT point, Paper& paper) {
    current = point;
    if (!paper.HasCapture()) return;
    const RECT& clip = context_.clipRect;
    RECT& work = context_.workRect;
    const bool currentInside = PtInRect(&clip, current) != 0;
    const bool previousInside = PtInRect(&clip, previous) != 0;
    // With both ends outside nothing is stamped, even if the segment cuts across the paper.
    // Remembering the position lets the next move inside find its crossing from the latest outside
    // point.
    if (!currentInside && !previousInside) {
        previous = current;
        return;
    }
    if (style == BrushStyle::OneTouch) return;

    if (strokeFlag) {
        bool stamped = true;
        if (currentInside && previousInside && style == BrushStyle::Continuous) {
            Unite(work, WidenedRect(previous, current));
            Stamp(previous, current, paper);
        } else if (currentInside && !previousInside && style == BrushStyle::Continuous) {
            // EdgePoint wants the inside point first, so entering the paper passes current first
            // and leaving it, below, passes previous first.
            crossing = EdgePoint(clip, current, previous);
            Unite(work, WidenedRect(crossing, current));
            Stamp(crossing, current, paper);
        } else if (currentInside && style == BrushStyle::Discontinuous) {
            Unite(work, StampBox(current));
            Stamp(current, current, paper);
        } else if (!currentInside && style == BrushStyle::Continuous) {
            crossing = EdgePoint(clip, previous, current);
            Unite(work, WidenedRect(previous, crossing));
            Stamp(previous, crossing, paper);
        } else {
            stamped = false;
        }
        // Stamps near an edge reach past it, so their boxes are cut back to the paper.
        if (stamped) ClipTo(work, clip);
    } else {
        if (style == BrushStyle::Continuous) {
            crossing = EdgePoint(clip, current, previous);
            work = WidenedRect(crossing, current);
            Stamp(crossing, current, paper);
            ClipTo(work, clip);
        } else if (style == BrushStyle::Discontinuous) {
            work = StampBox(current);
            Stamp(current, current, paper);
            ClipTo(work, clip);
        }
        strokeFlag = 1;
    }
    previous = current;
    paper.Invalidate(work);
}

// Clearing strokeFlag makes a second call do nothing. The coverage and the last stamp belong to
// one stroke and are dropped here, before the next press begins another.
void StampingTool::EndStroke(Paper& paper) {
    if (!strokeFlag) return;
    strokeFlag = 0;
    ClearStrokeCoverage(context_.coverage);
    stamp.ForgetLastStamp();
    paper.Invalidate(context_.workRect);
}

void StampingTool::OnLeftUp(POINT point, Paper& paper) {
    if (!paper.HasCapture()) return;
    paper.ReleaseMouse();
    EndStroke(paper);
}

void StampingTool::AbandonDrag(Paper& paper) {
    if (paper.HasCapture()) paper.ReleaseMouse();
    EndStroke(paper);
}

void StampingTool::DrawAt(POINT point, Paper& paper) {
    context_.clipRect = paper.GetRect();
    if (!PtInRect(&context_.clipRect, point)) return;
    const RECT box = StampBox(point);
    // Only the part of the box on the paper is marked: on a paper 100 wide, a box from 95 to 105
    // becomes 95 to 100.
    IntersectRect(&context_.workRect, &context_.clipRect, &box);
    Stamp(point, point, paper);
    paper.Invalidate(context_.workRect);
}
