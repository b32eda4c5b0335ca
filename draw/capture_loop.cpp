// The paper's capture loop: while a figure is dragged, the rest of the drag
// is served here, inside the window procedure's call, from the frame
// window's queue (paper.h).
#include "draw_context.h"
#include "paper.h"
#include "window_proc.h"

namespace {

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
