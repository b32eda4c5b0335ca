#include "draw_context.h"

#include <new>

#include "draw_resources.h"
#include "lock_scope.h"
#include "plugin_module.h"

namespace {

constexpr int32_t kStampSpacingPercent = 25;

// Guards the context list, and the custom colours while they are copied.
HANDLE g_moduleMutex = nullptr;
DrawContext* g_contextHead = nullptr;
COLORREF g_customColours[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

}  // namespace

void PluginProcessAttach() { g_moduleMutex = CreateMutexA(nullptr, FALSE, nullptr); }

void PluginProcessDetach() {
    if (g_moduleMutex) CloseHandle(g_moduleMutex);
    g_moduleMutex = nullptr;
}

DrawContext::DrawContext()
    : brush(*this),
      line(*this),
      rectangle(*this),
      ellipse(*this),
      shape(*this),
      polygon(*this),
      fill(*this),
      eraser(*this),
      picker(*this),
      tools{&brush, &line, &rectangle, &ellipse, &shape, &polygon, &fill, &picker, &eraser} {}

DrawContext::~DrawContext() {
    // Papers the host never destroyed go with their context rather than
    // being lost.
    if (capturingPaper) ReleaseCapture();
    for (std::unique_ptr<Paper>& paper : papers) paper.reset();
}

DrawContext* FindContext() {
    const DWORD thread = GetCurrentThreadId();
    const MutexLock lock(g_moduleMutex);
    for (DrawContext* context = g_contextHead; context; context = context->next)
        if (context->threadId == thread) return context;
    return nullptr;
}

int32_t InitializeContext() {
    if (DrawContext* existing = FindContext()) {
        ++existing->referenceCount;
        return 0;
    }
    // Without memory for a context the thread stays without one: its
    // papers cannot be created and every routine reports failure.
    DrawContext* context = new (std::nothrow) DrawContext();
    if (!context) return 0;
    context->threadId = GetCurrentThreadId();
    {
        const MutexLock lock(g_moduleMutex);
        context->next = g_contextHead;
        if (g_contextHead) g_contextHead->previous = context;
        context->previous = nullptr;
        g_contextHead = context;
    }
    context->referenceCount = 1;
    return 0;
}

int32_t FreeContext() {
    DrawContext* context = FindContext();
    if (!context) return 0;
    if (--context->referenceCount > 0) return 0;
    const MutexLock lock(g_moduleMutex);
    if (context->previous)
        context->previous->next = context->next;
    else
        g_contextHead = context->next;
    if (context->next) context->next->previous = context->previous;
    delete context;
    return 0;
}

void ReadCustomColours(COLORREF colours[16]) {
    const MutexLock lock(g_moduleMutex);
    for (int i = 0; i < 16; ++i) colours[i] = g_customColours[i];
}

void WriteCustomColours(const COLORREF colours[16]) {
    const MutexLock lock(g_moduleMutex);
    for (int i = 0; i < 16; ++i) g_customColours[i] = colours[i];
}

Paper* FindPaper(DrawContext& context, RunObjectData* instance) {
    for (int32_t i = 0; i < context.paperCount; ++i)
        if (context.papers[i]->hostObject == instance) return context.papers[i].get();
    return nullptr;
}

Tool& CurrentTool(DrawContext& context) { return *context.tools[context.currentTool]; }

void SelectTool(DrawContext& context, int32_t index) {
    if (index < 0 || index >= ToolCount) return;
    if (index == ToolColourPicker && context.toolBeforePicker == NoTool) context.toolBeforePicker = context.currentTool;
    context.currentTool = index;
}

namespace {
void AbandonDragOfTool(DrawContext& context, int32_t formerTool) {
    if (context.currentTool != formerTool && context.capturingPaper)
        context.tools[formerTool]->AbandonDrag(*context.capturingPaper);
}
}  // namespace

void ChangeTool(DrawContext& context, int32_t index) {
    const int32_t former = context.currentTool;
    SelectTool(context, index);
    AbandonDragOfTool(context, former);
}

void ReturnFromPicker(DrawContext& context) {
    // An empty slot (the picker came back through "Restore tool") leaves the
    // picker current.
    if (context.toolBeforePicker >= 0 && context.toolBeforePicker < ToolCount)
        context.currentTool = context.toolBeforePicker;
    context.toolBeforePicker = NoTool;
}

void SaveCurrentTool(DrawContext& context) { context.savedTool = context.currentTool; }

void RestoreSavedTool(DrawContext& context) {
    // Nothing saved yet: the current tool stays.
    if (context.savedTool < 0 || context.savedTool >= ToolCount) return;
    const int32_t former = context.currentTool;
    context.currentTool = context.savedTool;
    AbandonDragOfTool(context, former);
}

void SetFillColor(DrawContext& context, Colour colour) { context.fillColour = colour; }

void SetOutlineColor(DrawContext& context, Colour colour) {
    context.outlineColour = colour;
    context.brush.stamp.SetColour(colour);
}

bool FirstPaperSetup(DrawContext& context) {
    for (std::unique_ptr<Paper>& paper : context.papers) paper.reset();
    // A prototype of an earlier set-up belongs to the host library, which
    // hands out the same kind again: nothing to give back.
    context.prototype = nullptr;
    if (!Morvane::GetPrototypeSurface(&context.prototype, 24, 0, 0) || !context.prototype) {
        context.prototype = nullptr;
        return false;
    }
    // Without its masks the brush and the eraser would draw nothing: no paper.
    BrushStamp& brush = context.brush.stamp;
    BrushStamp& eraser = context.eraser.stamp;
    if (!brush.LoadMask(PluginModule(), IDB_BRUSH_MASK, context.prototype) ||
        !eraser.LoadMask(PluginModule(), IDB_ERASER_MASK, context.prototype))
        return false;
    brush.SetOpacity(kFullOpacity);
    brush.SetRule(StampRule::Covered);
    brush.SetSpacing(kStampSpacingPercent);
    brush.SetColour(context.outlineColour);
    eraser.SetColour(0);
    eraser.SetOpacity(kFullOpacity);
    eraser.SetRule(StampRule::Plain);
    eraser.SetSpacing(kStampSpacingPercent);
    return true;
}

bool ShiftIsDown(const DrawContext& context) {
    // The key state as the system keeps it, or the flag the mouse message
    // itself carries: both say the same for real input.
    return GetKeyState(VK_SHIFT) < 0 || (context.mouseKeys & MK_SHIFT) != 0;
}
