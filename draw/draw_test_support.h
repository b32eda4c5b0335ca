// What the Draw object's tests share: settings records, a paper without a
// window for the tools, and a frame played through the stand-in host.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "draw_context.h"
#include "host.h"

// An EditStructure of the current layout.
std::vector<uint8_t> DrawSettings(int16_t width, int16_t height, int32_t border = 0, int16_t mode = 0);

// A drawing context of this thread's own (not in the module list) with its
// first-paper set-up done.
struct TestContext {
    TestContext();
    DrawContext context;
};

// A paper with a real 24-bit Surface but no window: no screen feedback, no
// capture loop, and every invalidated rectangle recorded before clipping.
class TestPaper : public Paper {
public:
    TestPaper(DrawContext& context, int32_t width, int32_t height);
    HDC BeginScreenDraw() override { return nullptr; }
    void RunCaptureLoop() override {}
    void Invalidate(RECT& rectangle) override;
    Colour Pixel(int32_t x, int32_t y);
    std::vector<RECT> invalidated;
};

bool SameRect(const RECT& a, const RECT& b);
std::string RectText(const RECT& r);

// The frame of the event and mouse tests: the real Quorvel.dll in the
// stand-in host.
struct DrawFrame {
    DrawFrame(int width = 320, int height = 240, Colour background = 0xFFFFFF);
    int16_t Create(int id, int x, int y, int16_t width, int16_t height, int32_t border = 0, int16_t mode = 0);
    std::string Text(int id, int code);
    // The recorded host calls as "generate 1 0", "redraw 1", "modal 1 begin".
    std::vector<std::string> Calls();
    void Mouse(UINT message, int x, int y, WPARAM keys = 0) { host.PostMouse(message, x, y, keys); }
    host::Host host;
    host::Plugin* draw = nullptr;
};

// Draw object codes used by the tests.
enum ActionCode : int {
    ActInteractive = 0,
    ActPassive = 1,
    ActToolBrush = 2,
    ActToolLine = 3,
    ActToolRectangle = 4,
    ActToolEllipse = 5,
    ActToolShape = 6,
    ActToolPolygon = 7,
    ActToolFill = 8,
    ActToolPicker = 9,
    ActToolEraser = 10,
    ActFillColour = 11,
    ActOutlineColour = 12,
    ActPaperColour = 13,
    ActQueryFill = 14,
    ActQueryOutline = 15,
    ActQueryPaper = 16,
    ActClear = 17,
    ActMoveTool = 18,
    ActBrushContinuous = 19,
    ActBrushDiscontinuous = 20,
    ActBrushOneTouch = 21,
    ActLineThickness = 22,
    ActRectangleFilled = 24,
    ActRectangleOutlinedFilled = 25,
    ActRectangleThickness = 26,
    ActEllipseFilled = 28,
    ActPolygonThickness = 38,
    ActDrawPoint = 39,
    ActDrawLine = 40,
    ActDrawRectangle = 41,
    ActDrawEllipse = 42,
    ActFill = 43,
    ActAllThicknesses = 44,
    ActSaveTool = 45,
    ActRestoreTool = 46,
};
enum ExpressionCode : int {
    ExpMode = 0,
    ExpTool = 1,
    ExpFillColour = 2,
    ExpOutlineColour = 3,
    ExpPaperColour = 4,
    ExpBrushStyle = 5,
    ExpLineThickness = 6,
    ExpRectangleStyle = 7,
    ExpRectangleThickness = 8,
    ExpEllipseThickness = 10,
    ExpShapeThickness = 12,
    ExpPolygonStyle = 13,
    ExpPolygonThickness = 14,
};
