// Shape (free hand) and polygon (a vertex per click): figures made of a
// point list that grows in steps of 100 entries.
#include <string.h>

#include <new>

#include "draw_context.h"
#include "screen_feedback.h"
#include "tools.h"

enum : int32_t { PointListStep = 100 };

namespace {

void Unite(RECT& into, const RECT& other) {
    RECT united;
    UnionRect(&united, &into, &other);
    into = united;
}

}  // namespace

PointListTool::PointListTool(DrawContext& context) : context_(context) {
    points_ = new (std::nothrow) POINT[PointListStep];
    capacity_ = points_ ? PointListStep : 0;
}

PointListTool::~PointListTool() { delete[] points_; }

bool PointListTool::Append(POINT point) {
    if (count_ == capacity_) {
        if (capacity_ > INT32_MAX - PointListStep) return false;
        POINT* grown = new (std::nothrow) POINT[size_t(count_) + PointListStep];
        if (!grown) return false;
        if (count_) memcpy(grown, points_, sizeof(POINT) * size_t(count_));
        delete[] points_;
        points_ = grown;
        capacity_ = count_ + PointListStep;
    }
    points_[count_++] = point;
    return true;
}

void PointListTool::Commit(Paper& paper) {
    Surface* surface = paper.GetSurface();
    switch (style) {
        case FigureOutlined: Morvane::DrawPolygon(surface, points_, count_, thickness, context_.outlineColour); break;
        case FigureFilled: Morvane::FillPolygon(surface, points_, count_, context_.fillColour, 0, 0, 1); break;
        case FigureOutlinedFilled:
            Morvane::FillPolygon(surface, points_, count_, context_.fillColour, thickness, context_.outlineColour, 1);
            break;
        default: break;  // an unknown style draws nothing
    }
}

void PointListTool::Finish(Paper& paper) {
    Commit(paper);
    context_.workRect = Widened(context_.workRect, MarginOf(thickness));
    count_ = 0;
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
    if (count_ == 0) return;
    {
        ScreenFeedback screen(paper, context_.clipRect);
        screen.Polyline(points_, count_);
    }
    RECT& work = context_.workRect;
    for (int32_t i = 1; i < count_; ++i) Unite(work, NormalizedRect({work.left, work.top}, points_[i]));
    Finish(paper);
}

void ShapeTool::AbandonDrag(Paper& paper) {
    count_ = 0;
    Tool::AbandonDrag(paper);
}

void PolygonTool::OnLeftDown(POINT point, Paper& paper) {
    cursor = point;
    if (count_ == 0) {
        context_.clipRect = paper.GetRect();
        paper.CaptureMouse();
        context_.workRect = {point.x, point.y, point.x, point.y};
        Append(point);
        return;
    }
    const POINT last = points_[count_ - 1];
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
        screen.Polyline(points_, count_);
    }
    RECT& work = context_.workRect;
    for (int32_t i = 0; i < count_; ++i) Unite(work, NormalizedRect({work.left, work.top}, points_[i]));
    Finish(paper);
}

void PolygonTool::OnMouseMove(POINT point, Paper& paper) {
    if (!paper.HasCapture()) return;
    if (count_ > 0) {
        const POINT last = points_[count_ - 1];
        ScreenFeedback screen(paper, context_.clipRect);
        screen.Line(last, cursor);
        screen.Line(last, point);
    }
    cursor = point;
    paper.RunCaptureLoop();
}

void PolygonTool::OnRightDown(POINT point, Paper& paper) {
    paper.ReleaseMouse();
    if (count_ == 0) return;
    {
        ScreenFeedback screen(paper, context_.clipRect);
        screen.Line(points_[count_ - 1], point);
        screen.Polyline(points_, count_);
    }
    if (count_ < 2) {
        count_ = 0;
        return;
    }
    RECT& work = context_.workRect;
    work = NormalizedRect(points_[0], points_[1]);
    for (int32_t i = 2; i < count_; ++i) Unite(work, NormalizedRect(points_[i - 1], points_[i]));
    Finish(paper);
}
