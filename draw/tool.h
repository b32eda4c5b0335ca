// The tool interface of the Draw object and the indexes of its nine tools.
#pragma once

#include <windows.h>
#include <stdint.h>

class Paper;
struct DrawContext;

enum ToolIndex : int32_t {
    ToolBrush = 0,
    ToolLine = 1,
    ToolRectangle = 2,
    ToolEllipse = 3,
    ToolShape = 4,
    ToolPolygon = 5,
    ToolFill = 6,
    ToolColourPicker = 7,
    ToolEraser = 8,
    ToolCount = 9,
    NoTool = 9,  // marks an empty saved slot; never the current tool
};

// How the brush lays its stamps along the mouse path (the eraser stays
// continuous).
enum class BrushStyle : int32_t { Continuous = 3, Discontinuous = 4, OneTouch = 5 };
// How rectangles, ellipses, shapes and polygons are drawn.
enum class FigureStyle : int32_t { Outlined = 0, Filled = 1, OutlinedFilled = 2 };

// What the window procedure and the actions ask of a tool. Points are in
// paper coordinates, except for the colour picker's presses, which get
// window coordinates. Every operation does nothing unless a tool says
// otherwise.
class Tool {
public:
    virtual ~Tool() = default;
    virtual void OnLeftDown(POINT point, Paper& paper) {}
    virtual void OnLeftUp(POINT point, Paper& paper) {}
    virtual void OnRightDown(POINT point, Paper& paper) {}
    virtual void OnRightUp(POINT point, Paper& paper) {}
    virtual void OnMouseMove(POINT point, Paper& paper) {}
    virtual void DrawTo(POINT from, POINT to, Paper& paper) {}
    virtual void DrawAt(POINT point, Paper& paper) {}
    // Ends a drag that will never see its release: the paper turned passive,
    // another tool became current, or the frame window lost the system
    // capture or went away while this tool held the capture. The capture is
    // released so the capture loop ends; what the tool had on the screen is
    // cleared by showing the paper again.
    virtual void AbandonDrag(Paper& paper);
};
