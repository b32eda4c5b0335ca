#include "paper.h"

#include <string.h>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "draw_context.h"
#include "gdi_scope.h"
#include "geometry.h"
#include "host_services.h"

namespace {

// Right and bottom are exclusive, so the border lies just outside: a paper at {20, 30, 70, 70}
// gives {19, 29, 71, 71}, whose last column and row are 70.
void DrawBorder(Surface* frame, const RECT& around) {
    Morvane::DrawRectangle(frame, around.left - 1, around.top - 1, around.right + 1, around.bottom + 1, 1, 0);
}

bool AttachPaper(DrawContext& context, Paper& paper, RunObjectData* instance, const DrawEditStructure& settings) {
    ObjectHeader* header = reinterpret_cast<ObjectHeader*>(instance);
    RunHeader* run = header->RunHeader;
    paper.hostObject = instance;
    paper.windowId = run->WindowId;
    Surface* frame = Morvane::GetWindowSurface(paper.windowId, 0);
    if (!frame) return false;
    const int32_t width = header->Width, height = header->Height;
    // A size the library cannot hold leaves no paper: the creation fails.
    if (!Morvane::CreateSurface(&paper.surface, width, height, frame)) return false;
    if (!GrowStrokeCoverage(context.coverage, width, height, context.prototype)) return false;

    paper.paperRect.left = header->X - run->ScrollX;
    paper.paperRect.top = header->Y - run->ScrollY;
    paper.paperRect.right = paper.paperRect.left + width;
    paper.paperRect.bottom = paper.paperRect.top + height;

    paper.mode = PaperMode(settings.PaperMode);
    switch (paper.mode) {
        case PaperMode::Opaque: Morvane::FillSurface(&paper.surface, 0); break;
        case PaperMode::Transparent:
            Morvane::FillSurface(&paper.surface, 0);
            paper.paperColour = 0;
            break;
        case PaperMode::GrabBackground:
            Morvane::BlitRect(frame, &paper.surface, 0, 0, paper.paperRect.left, paper.paperRect.top, width, height, 0,
                              0, 0, 0);
            break;
        default: break;
    }
    paper.passive = false;
    paper.border = settings.Border != 0;
    if (paper.border) DrawBorder(frame, paper.paperRect);
    return true;
}

// The coverage spans the papers that exist, so its memory goes with the
// large ones and a small paper made later never pays for them.
void FitCoverageToPapers(DrawContext& context) {
    // Width and height are maximised apart: papers of 300 x 2 and 2 x 200 need 300 x 200. Without
    // papers both stay 0.
    int32_t width = 0, height = 0;
    for (int32_t i = 0; i < context.paperCount; ++i) {
        Surface* surface = &context.papers[i]->surface;
        width = std::max(width, Morvane::GetSurfaceWidth(surface));
        height = std::max(height, Morvane::GetSurfaceHeight(surface));
    }
    ShrinkStrokeCoverage(context.coverage, width, height, context.prototype);
}

void RemovePaperAt(DrawContext& context, int32_t index) {
    Paper* paper = context.papers[index].get();
    // The context's plain pointers are cleared first, as the reset below destroys the paper they
    // point to.
    if (context.hoveredPaper == paper) context.hoveredPaper = nullptr;
    if (context.capturingPaper == paper) paper->ReleaseMouse();
    context.papers[index].reset();
    // Closes the gap: later papers move down one slot in order, so the first paperCount slots stay
    // filled.
    for (int32_t i = index; i + 1 < context.paperCount; ++i) context.papers[i] = std::move(context.papers[i + 1]);
    --context.paperCount;
    FitCoverageToPapers(context);
}

}  // namespace

Paper::Paper(DrawContext& owner) : context(owner) {}

Paper::~Paper() = default;

HDC Paper::BeginScreenDraw() {
    HWND window = Morvane::GetWindowHandle(windowId);
    if (!window) return nullptr;
    WindowDc dc(window);
    if (!dc.get()) return nullptr;
    const int state = SaveDC(dc.get());
    if (!state) return nullptr;
    // There is one saved state per paper, so a successful call needs its EndScreenDraw before the
    // next.
    savedDcState = state;
    SetViewportOrgEx(dc.get(), paperRect.left, paperRect.top, nullptr);
    return dc.release();  // given back by EndScreenDraw
}

void Paper::EndScreenDraw(HDC dc) {
    if (!dc) return;
    // Given back after every use: right for a window that borrows a common
    // device context as for one with its own.
    const WindowDc given = WindowDc::Adopt(Morvane::GetWindowHandle(windowId), dc);
    RestoreDC(dc, savedDcState);
    savedDcState = 0;
}

void Paper::CaptureMouse() {
    context.capturingPaper = this;
    if (HWND window = Morvane::GetWindowHandle(windowId)) SetCapture(window);
}

void Paper::ReleaseMouse() {
    // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED before it returns, and
    // HasCapture is already false by then.
    context.capturingPaper = nullptr;
    ReleaseCapture();
}

bool Paper::HasCapture() const { return context.capturingPaper == this; }

RECT Paper::GetRect() { return {0, 0, Morvane::GetSurfaceWidth(&surface), Morvane::GetSurfaceHeight(&surface)}; }

void Paper::Invalidate(RECT& rectangle) {
    ClipTo(rectangle, GetRect());
    Unite(dirty, rectangle);
    if (hostObject) RequestRedraw(hostObject);
}

void SetPassive(Paper& paper, bool passive) {
    paper.passive = passive;
    // A drag under way would never see its release now.
    if (passive && paper.HasCapture()) CurrentTool(paper.context).AbandonDrag(paper);
}

void MovePen(Paper& paper, int32_t x, int32_t y) { paper.pen = {x, y}; }

void SetPaperColor(Paper& paper, Colour colour) {
    // The stored pixels do not change, but every blank one now looks different, so the whole paper
    // must be shown again.
    paper.paperColour = colour;
    RECT whole = paper.GetRect();
    paper.Invalidate(whole);
}

void ClearPaper(Paper& paper) {
    Morvane::FillSurface(paper.GetSurface(), 0);
    RECT whole = paper.GetRect();
    paper.Invalidate(whole);
}

void DrawPenTo(Paper& paper, POINT to) {
    const RECT whole = paper.GetRect();
    // One end on the paper is enough. PtInRect leaves out the right and bottom edges, so x = 50 is
    // off a paper 50 wide.
    if (PtInRect(&whole, paper.pen) || PtInRect(&whole, to)) CurrentTool(paper.context).DrawTo(paper.pen, to, paper);
}

void DrawAtPen(Paper& paper) {
    const RECT whole = paper.GetRect();
    if (PtInRect(&whole, paper.pen)) CurrentTool(paper.context).DrawAt(paper.pen, paper);
}

bool CreatePaper(DrawContext& context, RunObjectData* instance, const DrawEditStructure& settings) {
    if (context.paperCount == 0 && !FirstPaperSetup(context)) return false;
    if (context.paperCount >= kMaxPapers) return false;
    std::unique_ptr<Paper> made(new (std::nothrow) Paper(context));
    if (!made) return false;
    Paper* paper = made.get();
    // Listed before it is attached, so a failure can be undone by RemovePaperAt, which also fits
    // the coverage to the papers left.
    context.papers[context.paperCount++] = std::move(made);
    if (!AttachPaper(context, *paper, instance, settings)) {
        RemovePaperAt(context, context.paperCount - 1);
        return false;
    }
    RECT whole = paper->GetRect();
    paper->Invalidate(whole);
    RenderPaper(*paper);
    return true;
}

bool RemovePaper(DrawContext& context, RunObjectData* instance) {
    for (int32_t i = 0; i < context.paperCount; ++i) {
        if (context.papers[i]->hostObject != instance) continue;
        RemovePaperAt(context, i);
        return true;
    }
    return false;
}

void RenderPaper(Paper& paper) {
    // The dirty rectangle says only whether the paper is shown again: it is
    // shown whole, whatever part changed, so one copy serves every display.
    if (IsRectEmpty(&paper.dirty)) return;
    Surface* frame = Morvane::GetWindowSurface(paper.windowId, 0);
    if (!frame) return;
    Surface* surface = paper.GetSurface();
    const int32_t width = Morvane::GetSurfaceWidth(surface), height = Morvane::GetSurfaceHeight(surface);
    RECT target = {0, 0, width, height};
    OffsetRect(&target, paper.paperRect.left, paper.paperRect.top);
    if (paper.border) DrawBorder(frame, target);

    // The frame's window Surface is the host's: its memory, format and lock
    // are the host's business, so the paper reaches it through the library's
    // blits alone. A copy shows the blank pixels in the paper colour and
    // leaves them 0 (not copied) for a paper of colour 0.
    Surface* scratch = &paper.context.displayScratch;
    Morvane::FreeSurfaceStorage(scratch);
    // Without a scratch the paper stays dirty, so the next display shows it.
    if (!Morvane::CreateSurface(scratch, width, height, surface)) return;
    Morvane::BlitRect(surface, scratch, 0, 0, 0, 0, width, height, 0, 0, 0, 0);
    Morvane::ReplaceColour(scratch, paper.paperColour, 0);
    Morvane::Blit(scratch, frame, target.left, target.top, BlitTransparent, 0, 0, 0);
    Morvane::AddUpdateRect(paper.windowId, &target);
    paper.dirty = {0, 0, 0, 0};
}

void DisplayPaper(DrawContext& context, Paper& paper) {
    // A lone paper is drawn just when dirty; with several, each display invalidates the whole
    // paper, which also asks the host for another redraw.
    if (context.paperCount > 1) {
        RECT whole = paper.GetRect();
        paper.Invalidate(whole);
    }
    RenderPaper(paper);
}
