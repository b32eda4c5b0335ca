// Line, rectangle and ellipse: dragged with rubber-band feedback on the
// screen, drawn into the paper once when the button is released.
#include <stdlib.h>

#include "draw_context.h"
#include "geometry.h"
#include "screen_feedback.h"
#include "tools.h"

namespace {

// Both extents must be zero, so a level or upright stroke, flat in one direction, still counts as
// a figure, while a click released on the same point does not.
bool Degenerate(const RECT& r) { return r.right == r.left && r.bottom == r.top; }

}  // namespace

// The end starts at the start point, so the first move has a zero-length line to undo. clipRect is
// set here because the feedback of the later moves and of the release is handed it.
void LineTool::OnLeftDown(POINT point, Paper& paper) {
    paper.CaptureMouse();
    start = end = point;
    context_.workRect = {0, 0, 0, 0};
    context_.clipRect = paper.GetRect();
}

void LineTool::OnMouseMove(POINT point, Paper& paper) {
    if (!paper.HasCapture()) return;
    {
        // Feedback inverts pixels, so drawing the old line again removes it. The block ends the
        // feedback before the capture loop starts, as the moves served there open their own.
        ScreenFeedback screen(paper, context_.clipRect);
        screen.Line(start, end);
        screen.Line(start, point);
    }
    // Stored before the loop runs, since the next move served inside it undoes the line from start
    // to end.
    end = point;
    paper.RunCaptureLoop();
}

void LineTool::OnLeftUp(POINT point, Paper& paper) {
    if (!paper.HasCapture()) return;
    paper.ReleaseMouse();
    {
        // The final line stays inverted on the screen until the paper is
        // shown again.
        ScreenFeedback screen(paper, context_.clipRect);
        screen.Line(start, end);
        screen.Line(start, point);
    }
    Commit(start, point, paper);
}

void LineTool::DrawTo(POINT from, POINT to, Paper& paper) { Commit(from, to, paper); }

void LineTool::Commit(POINT from, POINT to, Paper& paper) {
    RECT& work = context_.workRect;
    work = NormalizedRect(from, to);
    if (Degenerate(work)) return;
    Morvane::DrawLine(paper.GetSurface(), from.x, from.y, to.x, to.y, thickness, context_.outlineColour);
    // A level line from (10, 20) to (30, 20) spans an empty rectangle, which would mark nothing
    // dirty; with thickness 3 the margin is 2 and it becomes {8, 18, 32, 22}.
    work = Widened(work, MarginOf(thickness));
    paper.Invalidate(work);
}

void BoxTool::Outline(ScreenFeedback& screen, POINT corner) const {
    if (figure_ == Figure::Rectangle)
        screen.Rectangle(start, corner);
    else
        screen.Ellipse(start, corner);
}

// With Shift down, the longer side sets both: from (10, 10), the point (40, 20) gives d = 30 and
// becomes (40, 40). A coordinate equal to the start's moves left or up.
POINT BoxTool::ApplySquare(POINT point) const {
    if (!ShiftIsDown(context_)) return point;
    const int32_t dx = abs(point.x - start.x), dy = abs(point.y - start.y);
    const int32_t d = dx > dy ? dx : dy;
    point.x = start.x < point.x ? start.x + d : start.x - d;
    point.y = start.y < point.y ? start.y + d : start.y - d;
    return point;
}

void BoxTool::OnLeftDown(POINT point, Paper& paper) {
    paper.CaptureMouse();
    start = current = point;
    context_.workRect = {0, 0, 0, 0};
    context_.clipRect = paper.GetRect();
}

void BoxTool::OnMouseMove(POINT point, Paper& paper) {
    if (!paper.HasCapture()) return;
    {
        ScreenFeedback screen(paper, context_.clipRect);
        // The stored corner is already squared if Shift was down then, so the old outline is
        // undone exactly even when Shift has changed since.
        Outline(screen, current);
        point = ApplySquare(point);
        Outline(screen, point);
    }
    current = point;
    paper.RunCaptureLoop();
}

void BoxTool::OnLeftUp(POINT point, Paper& paper) {
    if (!paper.HasCapture()) return;
    paper.ReleaseMouse();
    {
        ScreenFeedback screen(paper, context_.clipRect);
        Outline(screen, current);
        point = ApplySquare(point);
        Outline(screen, point);
    }
    context_.workRect = NormalizedRect(start, point);
    if (Degenerate(context_.workRect)) return;
    // Commit reads workRect and Invalidate clips it in place, so drawing comes first; otherwise a
    // box reaching past the paper would be drawn with its sides moved to the paper's edge.
    Commit(paper);
    paper.Invalidate(context_.workRect);
}

void BoxTool::DrawTo(POINT from, POINT to, Paper& paper) {
    context_.workRect = NormalizedRect(from, to);
    if (Degenerate(context_.workRect)) return;
    Commit(paper);
    paper.Invalidate(context_.workRect);
}

void BoxTool::Commit(Paper& paper) {
    Surface* surface = paper.GetSurface();
    const RECT& r = context_.workRect;
    const Colour fill = context_.fillColour, outline = context_.outlineColour;
    const bool rectangle = figure_ == Figure::Rectangle;
    switch (style) {
        case FigureStyle::Outlined:
            (rectangle ? Morvane::DrawRectangle : Morvane::DrawEllipse)(surface, r.left, r.top, r.right, r.bottom,
                                                                        thickness, outline);
            break;
        case FigureStyle::Filled:
            (rectangle ? Morvane::FillRectangle : Morvane::FillEllipse)(surface, r.left, r.top, r.right, r.bottom, fill,
                                                                        0, 0, 1);
            break;
        case FigureStyle::OutlinedFilled:
            (rectangle ? Morvane::FillRectangle : Morvane::FillEllipse)(surface, r.left, r.top, r.right, r.bottom, fill,
                                                                        thickness, outline, 1);
            break;
        default: break;  // an unknown style draws nothing
    }
}
