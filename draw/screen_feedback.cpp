/*
 * Inverts figures directly on the paper's device context for as long as the object lives. The
 * destructor gives the context back, so callers keep the object in a small scope around the
 * drawing.
 */
#include "screen_feedback.h"

#include "paper.h"

ScreenFeedback::ScreenFeedback(Paper& paper, const RECT& clip) : paper_(paper), dc_(paper.BeginScreenDraw()) {
    if (!dc_) return;
    // Without a hollow brush, Rectangle and Ellipse would invert their interiors as well as their
    // outlines.
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    formerMix_ = SetROP2(dc_, R2_NOT);
    IntersectClipRect(dc_, clip.left, clip.top, clip.right, clip.bottom);
}

ScreenFeedback::~ScreenFeedback() {
    if (!dc_) return;
    SetROP2(dc_, formerMix_);
    paper_.EndScreenDraw(dc_);
}

void ScreenFeedback::Line(POINT from, POINT to) {
    if (!dc_) return;
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
}

void ScreenFeedback::Rectangle(POINT a, POINT b) {
    if (dc_) ::Rectangle(dc_, a.x, a.y, b.x, b.y);
}

void ScreenFeedback::Ellipse(POINT a, POINT b) {
    if (dc_) ::Ellipse(dc_, a.x, a.y, b.x, b.y);
}

void ScreenFeedback::Polyline(const POINT* points, int32_t count) {
    if (dc_ && points && count > 0) ::Polyline(dc_, points, count);
}
