// A paper: the picture of one Draw object instance, where it lies in the
// frame window and how it is shown.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "morvane.h"
#include "draw_records.h"
#include "records.h"
#include "surface_scope.h"

struct DrawContext;

// The most papers one thread's Draw objects have at once.
constexpr int32_t kMaxPapers = 256;

class Paper {
public:
    explicit Paper(DrawContext& context);
    virtual ~Paper();
    Paper(const Paper&) = delete;
    Paper& operator=(const Paper&) = delete;

    // The operations the tools and the window procedure use.
    virtual uint32_t GetWindowId() const { return windowId; }
    // The frame window's device context with its origin at the paper's
    // top-left corner, or none; give it back with EndScreenDraw.
    virtual HDC BeginScreenDraw();
    // Serves the rest of a drag from the frame window's queue until the paper
    // loses the capture. A request made while a loop already runs on this
    // thread returns at once: the running loop goes on serving the drag.
    virtual void RunCaptureLoop();
    virtual void EndScreenDraw(HDC dc);
    virtual Surface* GetSurface() { return &surface; }
    virtual void CaptureMouse();
    virtual void ReleaseMouse();
    virtual bool HasCapture() const;
    virtual void Reserved() {}
    virtual RECT GetRect();
    // Clips the rectangle to the paper (in place), adds it to the dirty
    // rectangle and asks the host to show the object again.
    virtual void Invalidate(RECT& rectangle);

    DrawContext& context;
    RunObjectData* hostObject = nullptr;
    uint32_t windowId = 0;
    RECT paperRect{};      // window coordinates, fixed at creation
    POINT pen{0, 0};       // paper coordinates; (0, 0) until the first MovePen
    bool passive = false;  // mouse drawing ignored; the actions still draw
    ScopedSurface surface;
    Colour paperColour = 0xFFFFFF;
    RECT dirty{0, 0, 1, 1};
    bool border = false;  // a 1-pixel black frame around the paper on the frame
    PaperMode mode = PaperMode::Opaque;
    int32_t savedDcState = 0;
};

// The paper operations the actions call.
void SetPassive(Paper& paper, bool passive);
void MovePen(Paper& paper, int32_t x, int32_t y);
void SetPaperColor(Paper& paper, Colour colour);
void ClearPaper(Paper& paper);
void DrawPenTo(Paper& paper, POINT to);
void DrawAtPen(Paper& paper);

// Creates the instance's paper; false (and no paper) on failure.
bool CreatePaper(DrawContext& context, RunObjectData* instance, const DrawEditStructure& settings);
// False when the context has no paper for the instance.
bool RemovePaper(DrawContext& context, RunObjectData* instance);
// Shows the whole paper on the frame Surface if it is dirty.
void RenderPaper(Paper& paper);
// What DisplayRunObject does for the instance's paper.
void DisplayPaper(DrawContext& context, Paper& paper);
