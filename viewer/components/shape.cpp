#include "components/shape.h"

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
    HBRUSH brush = CreateSolidBrush(ColorToRGB(brushColor_));
    HPEN pen = CreatePen(PS_INSIDEFRAME, 1, ColorToRGB(penColor_));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Rectangle(dc, 0, 0, Width(), Height());
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}
