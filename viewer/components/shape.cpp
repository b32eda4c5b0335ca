#include "components/shape.h"

#include "components/gdi_colour.h"
#include "gdi_scope.h"

void Shape::SetBrushColour(Colour colour) {
    if (colour == brushColour_) return;
    brushColour_ = colour;
    Invalidate();
}

void Shape::SetPenColour(Colour colour) {
    if (colour == penColour_) return;
    penColour_ = colour;
    Invalidate();
}

void Shape::Paint(HDC dc) {
    const GdiBrush brush(CreateSolidBrush(ColourToRGB(brushColour_)));
    const GdiPen pen(CreatePen(PS_INSIDEFRAME, 1, ColourToRGB(penColour_)));
    const SelectedObject brushSelected(dc, brush.get());
    const SelectedObject penSelected(dc, pen.get());
    Rectangle(dc, 0, 0, Width(), Height());
}
