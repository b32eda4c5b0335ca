// Shape (free hand) and polygon (a vertex per click): figures made of a
// point list that grows in steps of 100 entries.
#include <new>

#include "draw_context.h"
#include "geometry.h"
#include "screen_feedback.h"
#include "tools.h"

constexpr int32_t kPointListStep = 100;

// If this first reservation fails the tool still works: size and capacity are then both 0, so
// Append asks for room again at the next point.
PointListTool::PointListTool(DrawContext& context) : context_(context) { Reserve(kPointListStep); }

bool PointListTool::Reserve(size_t capacity) {
    // A list that cannot grow keeps its points: the figure goes on with them.
    try {
        points_.reserve(capacity);
        return true;
    } catch (const std::bad_alloc&) { return false; }
}

// When this returns false the list is as it was. Room is made before the push, 100 entries past
// the present size: a full list of 100 goes to 200.
bool PointListTool::Append(POINT point) {
    if (points_.size() == points_.capacity()) {
        // Keeps the number of points within int32_t, the type the loops below count in.
        if (points_.capacity() > size_t(INT32_MAX - kPointListStep)) return false;
        if (!Reserve(points_.size() + kPointListStep)) return false;
    }
    points_.push_back(point);
    return true;
}

void PointListTool::Commit(Paper& paper) {
    Surface* surface = paper.GetSurface();
    switch (style) {
        case FigureStyle::Outlined:
            Morvane::DrawPolygon(surface, points_.data(), PointCount(), thickness, context_.outlineColour);
            break;
        case FigureStyle::Filled:
            Morvane::FillPolygon(surface, points_.data(), PointCount(), context_.fillColour, 0, 0, 1);
            break;
        case FigureStyle::OutlinedFilled:
            Morvane::FillPolygon(surface, points_.data(), PointCount(), context_.fillColour, thickness,
                                 context_.outlineColour, 1);
            break;
        default: break;  // an unknown style draws nothing
    }
}

// Callers first bring workRect to the bounds of the bare points; the margin then makes room for
// the outline's thickness. The points are cleared only after Commit has read them.
void PointListTool::Finish(Paper& paper) {
    Commit(paper);
    context_.workRect = Widened(context_.workRect, MarginOf(thickness));
    points_.clear();
    paper.Invalidate(context_.workRect);
}

void ShapeTool::OnLeftDown(POINT point, Paper& paper) {
    cursor = point;
    context_.clipRect = paper.GetRect();
    context_.workRect = {point.x, point.y, point.x, point.y};
    paper.CaptureMouse();
    Append(point);
}

void ShapeTool::OnMouseMove(POINT point, Paper& paper) {
    if (!paper.HasCapture()) return;
    // A point the list has no room for leaves no trail either, so the trail
    // on the screen always matches the list.
    if (Append(point)) {
        {
            ScreenFeedback screen(paper, context_.clipRect);
            screen.Line(cursor, point);
        }
        cursor = point;
    }
    paper.RunCaptureLoop();
}

void ShapeTool::OnLeftUp(POINT point, Paper& paper) {
    if (!paper.HasCapture()) return;
    paper.ReleaseMouse();
    // Empty when neither the press nor a move found room for its point.
    if (PointCount() == 0) return;
    {
        ScreenFeedback screen(paper, context_.clipRect);
        // Inverts the segments of the trail a second time, which takes them off the screen before
        // the figure itself is committed.
        screen.Polyline(points_.data(), PointCount());
    }
    RECT& work = context_.workRect;
    // Grows the bounds from their own top left corner: from (10,10), the point (30,5) gives
    // {10,5,30,10}, and (20,40) then gives {10,5,30,40}.
    for (int32_t i = 1; i < PointCount(); ++i) Unite(work, NormalizedRect({work.left, work.top}, points_[i]));
    Finish(paper);
}

// A press appends without emptying the list, so points left here would become the start of the
// next shape.
void ShapeTool::AbandonDrag(Paper& paper) {
    points_.clear();
    Tool::AbandonDrag(paper);
}

// The list decides what a press means: when it is empty the press starts a figure, otherwise a
// point inside clipRect adds a vertex and one outside ends the figure without joining it.
void PolygonTool::OnLeftDown(POINT point, Paper& paper) {
    cursor = point;
    if (PointCount() == 0) {
        context_.clipRect = paper.GetRect();
        paper.CaptureMouse();
        context_.workRect = {point.x, point.y, point.x, point.y};
        Append(point);
        return;
    }
    const POINT last = points_[PointCount() - 1];
    if (PtInRect(&context_.clipRect, point)) {
        {
            // Twice: the rubber segment the moves drew stays as the new edge.
            ScreenFeedback screen(paper, context_.clipRect);
            screen.Line(last, point);
            screen.Line(last, point);
        }
        Append(point);
        return;
    }
    // A click outside the paper finishes the polygon with what it has.
    paper.ReleaseMouse();
    {
        ScreenFeedback screen(paper, context_.clipRect);
        screen.Line(last, point);
        screen.Polyline(points_.data(), PointCount());
    }
    RECT& work = context_.workRect;
    for (int32_t i = 0; i < PointCount(); ++i) Unite(work, NormalizedRect({work.left, work.top}, points_[i]));
    Finish(paper);
}

void PolygonTool::OnMouseMove(POINT point, Paper& paper) {
    if (!paper.HasCapture()) return;
    if (PointCount() > 0) {
        const POINT last = points_[PointCount() - 1];
        ScreenFeedback screen(paper, context_.clipRect);
        // The segment on the screen ends at the old cursor, so it must be inverted away before
        // cursor takes the new point.
        screen.Line(last, cursor);
        screen.Line(last, point);
    }
    cursor = point;
    paper.RunCaptureLoop();
}

void PolygonTool::OnRightDown(POINT point, Paper& paper) {
    paper.ReleaseMouse();
    if (PointCount() == 0) return;
    {
        ScreenFeedback screen(paper, context_.clipRect);
        screen.Line(points_[PointCount() - 1], point);
        screen.Polyline(points_.data(), PointCount());
    }
    // One vertex makes no edge, and the bounds below read points_[1], so the figure is dropped
    // undrawn.
    if (PointCount() < 2) {
        points_.clear();
        return;
    }
    RECT& work = context_.workRect;
    // Replaces the bounds set at the first press, then adds edge by edge: (0,0), (10,5), (4,20)
    // give {0,0,10,5}, then {0,0,10,20}.
    work = NormalizedRect(points_[0], points_[1]);
    for (int32_t i = 2; i < PointCount(); ++i) Unite(work, NormalizedRect(points_[i - 1], points_[i]));
    Finish(paper);
}
