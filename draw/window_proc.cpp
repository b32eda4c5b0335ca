/*
 * Takes the frame window's mouse messages and turns them into hover conditions and tool calls.
 * WindowProc filters the messages, HitTest finds the paper and raises exit and enter on the way,
 * and DispatchMouse passes the point to the current tool. Raising a condition runs host events
 * that may remove papers, so a Paper pointer is looked up again after each one. A colour picker
 * press that finds no paper still picks from the frame.
 */
#include "window_proc.h"

#include "draw_catalogue.h"
#include "draw_context.h"
#include "host_services.h"

bool IsMouseMessage(UINT message) {
    return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
           message == WM_RBUTTONDOWN || message == WM_RBUTTONUP;
}

// The casts to int16_t keep the sign: a low word of 0xFFF0 is -16, not 65520.
POINT PointOf(LPARAM lParam) { return {int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))}; }

Paper* HitTest(DrawContext& context, uint32_t windowId, POINT point) {
    // The capture is looked for first, so a drag that leaves its paper still reaches it, and no
    // hover condition is raised meanwhile.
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
                // The old paper has already had its exit, so it must not stay hovered and get a
                // second one.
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
        // Cleared before the exit is raised, because the events may remove that paper.
        context.hoveredPaper = nullptr;
        GenerateEvent(left, int32_t(DrawCondition::MouseExit));
    }
    return nullptr;
}

void DispatchMouse(DrawContext& context, Paper& paper, UINT message, WPARAM keys, POINT windowPoint) {
    context.mouseKeys = keys;
    // With a paper at left 20, a window x of 50 becomes 30.
    const POINT point = {windowPoint.x - paper.paperRect.left, windowPoint.y - paper.paperRect.top};
    const bool picking = context.currentTool == ToolColourPicker;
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
    // The tool call may have removed the paper, so only the context is touched after it.
    context.mouseKeys = 0;
}

PLUGIN_EXPORT intptr_t WindowProc(RunHeader* run, HWND window, intptr_t messageValue, WPARAM wParam, LPARAM lParam) {
    const UINT message = UINT(messageValue);
    if (!run || window != RunFrameWindowHandle(run) || !IsMouseMessage(message)) return 0;
    DrawContext* context = FindContext();
    if (!context) return 0;
    const POINT point = PointOf(lParam);
    if (Paper* paper = HitTest(*context, run->WindowId, point)) {
        DispatchMouse(*context, *paper, message, wParam, point);
    } else if ((message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) && context->currentTool == ToolColourPicker) {
        context->picker.PickOutside(run->WindowId, point, message == WM_LBUTTONDOWN);
    }
    return 0;
}
