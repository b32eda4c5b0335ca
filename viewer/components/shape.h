#pragma once
// A filled rectangle drawn with its own brush and pen colours.
#include "components/colours.h"
#include "components/control.h"

class Shape : public Control {
public:
    explicit Shape(WinControl* parent) : Control(parent) {}

    Colour BrushColour() const { return brushColour_; }
    Colour PenColour() const { return penColour_; }
    void SetBrushColour(Colour colour);
    void SetPenColour(Colour colour);
    void Paint(HDC dc) override;

private:
    Colour brushColour_ = clWhite;
    Colour penColour_ = clBlack;
};
