// The drawing state one thread shares between all its Draw objects: papers,
// tools, colours, capture and hover. Found through a module-wide list.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <memory>

#include "brush_stamp.h"
#include "morvane.h"
#include "paper.h"
#include "surface_scope.h"
#include "tools.h"

struct DrawContext {
    DrawContext();
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    DWORD threadId = 0;
    int32_t referenceCount = 1;
    DrawContext* next = nullptr;
    DrawContext* previous = nullptr;

    int32_t paperCount = 0;
    Paper* capturingPaper = nullptr;
    Paper* hoveredPaper = nullptr;
    // The first paperCount slots hold the papers, in creation order.
    std::unique_ptr<Paper> papers[kMaxPapers];

    // One coverage per context, so threads never share a stroke's state.
    // Declared before the tools: their stamps release it.
    StrokeCoverage coverage;

    BrushTool brush;
    LineTool line;
    RectangleTool rectangle;
    EllipseTool ellipse;
    ShapeTool shape;
    PolygonTool polygon;
    FillTool fill;
    EraserTool eraser;
    ColorPickerTool picker;
    Tool* tools[ToolCount];

    int32_t currentTool = ToolBrush;
    int32_t savedTool = NoTool;
    int32_t toolBeforePicker = NoTool;

    Surface* prototype = nullptr;  // the host library's; never ours to free
    Colour fillColour = 255;
    Colour outlineColour = 255;
    RECT workRect{};
    RECT clipRect{};

    // Receives a copy of a paper at each display, on its way to the frame;
    // one per context for the same reason as the coverage.
    ScopedSurface displayScratch;

    bool captureLoopRunning = false;
    WPARAM mouseKeys = 0;  // key flags of the mouse message being handled
};

// Module-level: the mutex (made at attach), the context list and the custom
// colours of the colour dialogs.
DrawContext* FindContext();  // the calling thread's, or none
int32_t InitializeContext();
int32_t FreeContext();
void ReadCustomColours(COLORREF colours[16]);
void WriteCustomColours(const COLORREF colours[16]);

Paper* FindPaper(DrawContext& context, RunObjectData* instance);
Tool& CurrentTool(DrawContext& context);
void SelectTool(DrawContext& context, int32_t index);
// A tool change asked for by the application: a drag under way with the
// old tool is abandoned, since the new tool will not end it.
void ChangeTool(DrawContext& context, int32_t index);
void ReturnFromPicker(DrawContext& context);
void SaveCurrentTool(DrawContext& context);
void RestoreSavedTool(DrawContext& context);
void SetFillColor(DrawContext& context, Colour colour);
void SetOutlineColor(DrawContext& context, Colour colour);
// Prototype, stamps: what the first paper of a context needs.
bool FirstPaperSetup(DrawContext& context);
// Whether the Shift key is down for the mouse message being handled.
bool ShiftIsDown(const DrawContext& context);
