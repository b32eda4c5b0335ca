/*
 * Fills its whole area with one colour inside a one-pixel border of another; a setter asks for a
 * repaint only when its colour really changes.
 */
#include "components/shape.h"

#include "components/gdi_color.h"
#include "gdi_scope.h"

void Shape::SetBrushColor(Color color) {
    if (color == brushColor_) return;
    brushColor_ = color;
    Invalidate();
}

void Shape::SetPenColor(Color color) {
    if (color == penColor_) return;
    penColor_ = color;
    Invalidate();
}

void Shape::Paint(HDC dc) {
    const GdiBrush brush(CreateSolidBrush(ColorToRGB(brushColor_)));
    const GdiPen pen(CreatePen(PS_INSIDEFRAME, 1, ColorToRGB(penColor_)));
    // Declared after brush and pen, so both selections end before those objects are destroyed.
    const SelectedObject brushSelected(dc, brush.get());
    const SelectedObject penSelected(dc, pen.get());
    Rectangle(dc, 0, 0, Width(), Height());
}
