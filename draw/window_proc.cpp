#include "window_proc.h"

#include "draw_catalogue.h"
#include "draw_context.h"
#include "host_services.h"

namespace {

bool IsMouseMessage(UINT message) {
    return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
           message == WM_RBUTTONDOWN || message == WM_RBUTTONUP;
}

POINT PointOf(LPARAM lParam) { return {int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))}; }

// What wakes a drag loop waiting on its thread's queue: input, posted and
// sent messages, timers, paint. Spelt out rather than QS_ALLINPUT, which
// newer headers widen with bits older systems refuse; and without
// QS_ALLPOSTMESSAGE, which a look at one window's messages leaves set for
// the messages of the thread's other windows.
const DWORD kWakeMask =
    QS_MOUSE | QS_KEY | QS_RAWINPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY | QS_SENDMESSAGE;

// Sleeps until something reaches the thread's queue after the last look at
// it. Messages already seen and left there for the thread's other windows do
// not wake it (they stay queued until the drag ends); a message sent from
// another thread does, and the next PeekMessage serves it.
void WaitForNewMessage() { MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, kWakeMask, 0); }

}  // namespace

Paper* HitTest(DrawContext& context, uint32_t windowId, POINT point) {
    for (int32_t i = 0; i < context.paperCount; ++i) {
        Paper* paper = context.papers[i].get();
        if (paper->windowId == windowId && paper->HasCapture()) return paper;
    }
    for (int32_t i = 0; i < context.paperCount; ++i) {
        Paper* paper = context.papers[i].get();
        if (paper->windowId != windowId || !PtInRect(&paper->paperRect, point)) continue;
        if (paper == context.hoveredPaper) return paper;
        // The host runs the conditions' events at once, and they may remove
        // papers: look the paper up again after each.
        RunObjectData* entered = paper->hostObject;
        if (context.hoveredPaper) {
            GenerateEvent(context.hoveredPaper->hostObject, int32_t(DrawCondition::MouseExit));
            paper = FindPaper(context, entered);
            if (!paper) {
                context.hoveredPaper = nullptr;
                return nullptr;
            }
        }
        context.hoveredPaper = paper;
        GenerateEvent(entered, int32_t(DrawCondition::MouseEnter));
        return FindPaper(context, entered);
    }
    if (context.hoveredPaper) {
        RunObjectData* left = context.hoveredPaper->hostObject;
        context.hoveredPaper = nullptr;
        GenerateEvent(left, int32_t(DrawCondition::MouseExit));
    }
    return nullptr;
}

void DispatchMouse(DrawContext& context, Paper& paper, UINT message, WPARAM keys, POINT windowPoint) {
    context.mouseKeys = keys;
    const POINT point = {windowPoint.x - paper.paperRect.left, windowPoint.y - paper.paperRect.top};
    const bool picking = context.currentTool == ToolColorPicker;
    switch (message) {
        case WM_MOUSEMOVE:
            if (!paper.passive) CurrentTool(context).OnMouseMove(point, paper);
            break;
        case WM_LBUTTONDOWN:
            if (picking)
                context.picker.OnLeftDown(windowPoint, paper);
            else if (!paper.passive)
                CurrentTool(context).OnLeftDown(point, paper);
            break;
        case WM_LBUTTONUP:
            if (!paper.passive) CurrentTool(context).OnLeftUp(point, paper);
            break;
        case WM_RBUTTONDOWN:
            if (picking)
                context.picker.OnRightDown(windowPoint, paper);
            else if (!paper.passive)
                CurrentTool(context).OnRightDown(point, paper);
            break;
        case WM_RBUTTONUP:
            if (!paper.passive) CurrentTool(context).OnRightUp(point, paper);
            break;
        default: break;
    }
    context.mouseKeys = 0;
}

void Paper::RunCaptureLoop() {
    // The paper may be removed by a message the loop dispatches: keep what
    // the loop needs outside it.
    DrawContext& owner = context;
    if (owner.captureLoopRunning) return;
    HWND window = Morvane::GetWindowHandle(windowId);
    if (!window) return;
    owner.captureLoopRunning = true;
    while (owner.capturingPaper == this) {
        MSG message;
        if (!PeekMessageA(&message, window, 0, 0, PM_REMOVE)) {
            // Nothing queued. The look served the messages other threads
            // sent, which may have ended the drag (or removed the paper).
            if (owner.capturingPaper != this) continue;
            // A drag whose window is gone, or whose system capture another
            // window took, will never see its release.
            if (!IsWindow(window) || GetCapture() != window)
                CurrentTool(owner).AbandonDrag(*this);
            else
                WaitForNewMessage();  // rather than keep a processor busy while the mouse rests
            continue;
        }
        if (IsMouseMessage(message.message) && owner.capturingPaper == this) {
            DispatchMouse(owner, *this, message.message, message.wParam, PointOf(message.lParam));
        } else {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    owner.captureLoopRunning = false;
}

PLUGIN_EXPORT intptr_t WindowProc(RunHeader* run, HWND window, intptr_t messageValue, WPARAM wParam, LPARAM lParam) {
    const UINT message = UINT(messageValue);
    if (!run || window != RunFrameWindowHandle(run) || !IsMouseMessage(message)) return 0;
    DrawContext* context = FindContext();
    if (!context) return 0;
    const POINT point = PointOf(lParam);
    if (Paper* paper = HitTest(*context, run->WindowId, point)) {
        DispatchMouse(*context, *paper, message, wParam, point);
    } else if ((message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) && context->currentTool == ToolColorPicker) {
        context->picker.PickOutside(run->WindowId, point, message == WM_LBUTTONDOWN);
    }
    return 0;
}
