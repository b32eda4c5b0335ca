#pragma once
// Drawing on a bitmap with a pen, a brush style and a font, in the manner of
// a painter's canvas. Every drawing call tells the owner that the picture
// changed, so the control showing it is painted again.
#include <windows.h>

#include <functional>
#include <string>

#include "components/colours.h"

class Bitmap;

struct FontSettings {
    std::wstring name;
    int size = 0;  // points; 0 lets the system choose
    bool bold = false;
    Colour colour = clBlack;
};

class Canvas {
public:
    Canvas(Bitmap& target, std::function<void()> changed);

    Colour PenColour() const { return penColour_; }
    void SetPenColour(Colour colour) { penColour_ = colour; }
    // A clear brush leaves the background of text unpainted.
    void SetBrushClear(bool clear) { brushClear_ = clear; }
    FontSettings& Font() { return font_; }

    void MoveTo(int x, int y);
    // A one-pixel line in the pen colour; the end point is not drawn.
    void LineTo(int x, int y);
    int TextHeight(const std::wstring& text);
    void TextOut(int x, int y, const std::wstring& text);

private:
    HFONT CreateFontHandle() const;

    Bitmap& target_;
    std::function<void()> changed_;
    Colour penColour_ = clBlack;
    bool brushClear_ = false;
    FontSettings font_;
    POINT penPosition_{0, 0};
};
