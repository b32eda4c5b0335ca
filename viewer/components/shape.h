#pragma once
// A filled rectangle drawn with its own brush and pen colours.
#include "components/colors.h"
#include "components/control.h"

class Shape : public Control {
public:
    explicit Shape(WinControl* parent) : Control(parent) {}

    Color BrushColor() const { return brushColor_; }
    Color PenColor() const { return penColor_; }
    void SetBrushColor(Color color);
    void SetPenColor(Color color);
    void Paint(HDC dc) override;

private:
    Color brushColor_ = clWhite;
    Color penColor_ = clBlack;
};
