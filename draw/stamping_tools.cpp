// Brush and eraser: stamps laid along the mouse path into the paper.
#include "draw_context.h"
#include "geometry.h"
#include "tools.h"

namespace {

// Paints by stamping along the mouse path straight into the surface, and supplies the rectangle
// and edge calculations other tools use too. A press on the paper captures the mouse, stores the
// clip rectangle and opens a stroke with strokeFlag; moves add stamps and enlarge workRect, and
// EndStroke closes the stroke on release or abandonment. Points off the paper are replaced by the
// place where the path crosses its edge.
const Colour kBlankSubstitute = 0;

}  // namespace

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
    if (!PtInRect(&context_.clipRect, point)) return;
    // A stroke whose paper was removed under it only lost the capture: its
    // coverage and last stamp would hold back this stroke's ink.
    if (stroking) ForgetStroke();
    paper.CaptureMouse();
    current = previous = point;
    context_.workRect = StampBox(point);
    Stamp(point, point, paper);
    paper.Invalidate(context_.workRect);
    stroking = true;
}

void StampingTool::OnMouseMove(POINT point, Paper& paper) {
    current = point;
    // The capture is this tool's own: only its press takes it, and a change
    // of tool ends the drag of the tool before (AbandonDrag). So a move that
    // finds it belongs to a stroke this tool began.
    if (!paper.HasCapture()) return;
    const RECT& clip = context_.clipRect;
    RECT& work = context_.workRect;
    const bool currentInside = PtInRect(&clip, current) != 0;
    const bool previousInside = PtInRect(&clip, previous) != 0;
    if (!currentInside && !previousInside) {
        previous = current;
        return;
    }
    if (style == BrushStyle::OneTouch) return;

    bool stamped = true;
    if (currentInside && previousInside && style == BrushStyle::Continuous) {
        Unite(work, WidenedRect(previous, current));
        Stamp(previous, current, paper);
    } else if (currentInside && !previousInside && style == BrushStyle::Continuous) {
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
    if (stamped) ClipTo(work, clip);
    previous = current;
    paper.Invalidate(work);
}

void StampingTool::ForgetStroke() {
    stroking = false;
    ClearStrokeCoverage(context_.coverage);
    stamp.ForgetLastStamp();
}

void StampingTool::EndStroke(Paper& paper) {
    if (!stroking) return;
    ForgetStroke();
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
