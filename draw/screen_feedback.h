// Rubber-band feedback on the frame window while a figure is dragged: drawn
// with the inverting raster mix, so drawing a figure twice removes it.
#pragma once

#include <windows.h>
#include <stdint.h>

class Paper;

class ScreenFeedback {
public:
    // Opens the paper's device context, clipped to `clip` (paper
    // coordinates). Without a device context every figure is skipped.
    ScreenFeedback(Paper& paper, const RECT& clip);
    ~ScreenFeedback();
    ScreenFeedback(const ScreenFeedback&) = delete;
    ScreenFeedback& operator=(const ScreenFeedback&) = delete;

    void Line(POINT from, POINT to);
    void Rectangle(POINT a, POINT b);
    void Ellipse(POINT a, POINT b);
    void Polyline(const POINT* points, int32_t count);

private:
    Paper& paper_;
    HDC dc_;
    int formerMix_ = 0;
};
