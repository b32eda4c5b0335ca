// Drawing through GDI on the Surface's memory DC.
//
// Colours are first turned into the value the Surface can hold (nearest
// palette entry, 5/6-bit levels), so GDI writes exactly the pixels SetPixel
// would. Rectangles and ellipses are GDI's: (left, top, right, bottom) with the
// right column and bottom row outside, and their outline of `thickness`
// pixels drawn inside that rectangle (PS_INSIDEFRAME; square corners). Lines and polygon edges
// are centred on their path (round ends and joins when thicker than 1); a line
// includes both end points. An outline thickness of 0 or less draws no outline
// (DrawLine, DrawRectangle, DrawEllipse, DrawPolygon then draw nothing); a
// filled figure without outline covers the same pixels as with a 1-pixel
// outline, all in the fill colour. Polygons are closed and filled with the
// alternate rule (GDI's default). An ellipse with a coordinate beyond 27 bits
// draws nothing, as GDI on Windows does; Wine's would trace its whole
// outline point by point, for minutes. The coordinates of ellipses and of
// polygon points are clamped to 16 bits (-32768 to 32767, the range GDI held
// on the oldest Windows the host library ran on) before GDI sees them: Wine
// traces those figures point by point in arithmetic that overflows past it
// (an ellipse to (6710886, 41777) crashed it) or takes seconds; a figure
// clamped so covers what it did on any Surface inside that range, unless it
// is an ellipse larger than the range. A pen is at most 65535 pixels thick:
// Wine builds the round end of a thicker one point by point too (a line of
// 100000000 took more than ten minutes) and draws the thickest ones wrong.
#include "pixel_format.h"

#include <algorithm>
#include <memory>
#include <new>

using namespace MorvaneImpl;

namespace {

const int32_t kThickestPen = 65535;

bool WithinGdiRange(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const int32_t limit = (1 << 27) - 1;
    for (int32_t c : {left, top, right, bottom})
        if (c < -limit || c > limit) return false;
    return true;
}

const int32_t kLeastCoordinate = -32768;
const int32_t kGreatestCoordinate = 32767;

int32_t Clamped(int32_t coordinate) { return std::min(std::max(coordinate, kLeastCoordinate), kGreatestCoordinate); }

// A polygon's points clamped, kept for one figure; none when there is no
// memory for them (the figure is then not drawn).
class ClampedPoints {
public:
    ClampedPoints(const POINT* points, int32_t count) : points_(new (std::nothrow) POINT[size_t(count)]) {
        if (!points_) return;
        for (int32_t k = 0; k < count; ++k) points_[k] = POINT{Clamped(points[k].x), Clamped(points[k].y)};
    }
    const POINT* Points() const { return points_.get(); }

private:
    std::unique_ptr<POINT[]> points_;
};

// Thick rectangle outlines keep square corners (mitre joins); other thick
// pens have GDI's round ends and joins.
HPEN MakePen(int32_t style, int32_t thickness, COLORREF colour) {
    thickness = std::min(thickness, kThickestPen);
    if (thickness <= 1 || style != PS_INSIDEFRAME) return CreatePen(style, thickness, colour);
    const LOGBRUSH brush = {BS_SOLID, colour, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_INSIDEFRAME | PS_JOIN_MITER | PS_ENDCAP_FLAT, static_cast<DWORD>(thickness),
                        &brush, 0, nullptr);
}

// Selects a pen and a brush into a Surface's DC for one figure and puts the
// DC back as it was afterwards.
class Figure {
public:
    // thickness <= 0: no pen; filled false: no brush.
    Figure(const Storage& s, int32_t penStyle, int32_t thickness, Colour outline, bool filled, Colour fill)
        : dc_(s.dc) {
        pen_ = thickness > 0 ? MakePen(penStyle, thickness, Representable(s, outline)) : nullptr;
        brush_ = filled ? CreateSolidBrush(Representable(s, fill)) : nullptr;
        oldPen_ = SelectObject(dc_, pen_ ? static_cast<HGDIOBJ>(pen_) : GetStockObject(NULL_PEN));
        oldBrush_ = SelectObject(dc_, brush_ ? static_cast<HGDIOBJ>(brush_) : GetStockObject(NULL_BRUSH));
    }
    ~Figure() {
        SelectObject(dc_, oldPen_);
        SelectObject(dc_, oldBrush_);
        if (pen_) DeleteObject(pen_);
        if (brush_) DeleteObject(brush_);
        GdiFlush();
    }
    bool Ready() const { return dc_ != nullptr; }

private:
    HDC dc_;
    HPEN pen_;
    HBRUSH brush_;
    HGDIOBJ oldPen_, oldBrush_;
};

// The outline pen of a filled figure: thickness 0 gives a 1-pixel edge in the fill colour.
void FilledPen(int32_t& thickness, Colour& outline, Colour fill) {
    if (thickness <= 0) {
        thickness = 1;
        outline = fill;
    }
}

}  // namespace

namespace Morvane {

void SURFACE_METHOD DrawLine(Surface* self, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                             Colour colour) {
    const Storage* s = StorageOf(self);
    if (!s || thickness <= 0) return;
    Figure figure(*s, PS_SOLID, thickness, colour, false, 0);
    MoveToEx(s->dc, x1, y1, nullptr);
    LineTo(s->dc, x2, y2);
    if (thickness == 1) SetPixelV(s->dc, x2, y2, Representable(*s, colour));  // LineTo leaves out the end point
}

void SURFACE_METHOD DrawRectangle(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                  int32_t thickness, Colour colour) {
    const Storage* s = StorageOf(self);
    if (!s || thickness <= 0) return;
    Figure figure(*s, PS_INSIDEFRAME, thickness, colour, false, 0);
    Rectangle(s->dc, left, top, right, bottom);
}

void SURFACE_METHOD DrawEllipse(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                int32_t thickness, Colour colour) {
    const Storage* s = StorageOf(self);
    if (!s || thickness <= 0 || !WithinGdiRange(left, top, right, bottom)) return;
    Figure figure(*s, PS_INSIDEFRAME, thickness, colour, false, 0);
    Ellipse(s->dc, Clamped(left), Clamped(top), Clamped(right), Clamped(bottom));
}

void SURFACE_METHOD FillRectangle(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom, Colour fill,
                                  int32_t thickness, Colour outline, int32_t reserved) {
    const Storage* s = StorageOf(self);
    if (!s) return;
    FilledPen(thickness, outline, fill);
    Figure figure(*s, PS_INSIDEFRAME, thickness, outline, true, fill);
    Rectangle(s->dc, left, top, right, bottom);
}

void SURFACE_METHOD FillEllipse(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom, Colour fill,
                                int32_t thickness, Colour outline, int32_t reserved) {
    const Storage* s = StorageOf(self);
    if (!s || !WithinGdiRange(left, top, right, bottom)) return;
    FilledPen(thickness, outline, fill);
    Figure figure(*s, PS_INSIDEFRAME, thickness, outline, true, fill);
    Ellipse(s->dc, Clamped(left), Clamped(top), Clamped(right), Clamped(bottom));
}

void SURFACE_METHOD DrawPolygon(Surface* self, const POINT* points, int32_t count, int32_t thickness, Colour colour) {
    const Storage* s = StorageOf(self);
    if (!s || !points || count < 2 || thickness <= 0) return;
    const ClampedPoints clamped(points, count);
    if (!clamped.Points()) return;
    Figure figure(*s, PS_SOLID, thickness, colour, false, 0);
    Polygon(s->dc, clamped.Points(), count);
}

void SURFACE_METHOD FillPolygon(Surface* self, const POINT* points, int32_t count, Colour fill, int32_t thickness,
                                Colour outline, int32_t reserved) {
    const Storage* s = StorageOf(self);
    if (!s || !points || count < 2) return;
    FilledPen(thickness, outline, fill);
    Figure figure(*s, PS_SOLID, thickness, outline, true, fill);
    const ClampedPoints clamped(points, count);
    if (!clamped.Points()) return;
    SetPolyFillMode(s->dc, ALTERNATE);
    Polygon(s->dc, clamped.Points(), count);
}

}  // namespace Morvane
