// Mouse messages through the frame window: hit testing with enter and exit,
// capture, passive papers and the loop that serves a drag.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "draw_host_fixture.h"

namespace draw_test {
namespace {

using Lines = std::vector<std::string>;

class WindowProcTest : public DrawHostTest {
protected:
    WindowProcTest() {
        Create(1, 20, 20, 100, 80);  // A: 20..119 x 20..99
        Create(2, 200, 20, 80, 80);  // B: 200..279 x 20..99
        Calls();
    }
    void Move(int x, int y) { Mouse(WM_MOUSEMOVE, x, y); }
    Lines Pump() {
        host.PumpMessages();
        Lines calls = Calls();
        Lines events;
        for (const std::string& call : calls)
            if (call.rfind("generate", 0) == 0) events.push_back(call);
        return events;
    }
    Colour Shown(int x, int y) {
        host.DisplayAll();
        return host.Pixel(x, y);
    }
};

TEST_F(WindowProcTest, EnterAndExitFollowTheMouse) {
    Move(50, 50);
    EXPECT_EQ(Pump(), (Lines{"generate 1 0"}));
    Move(60, 50);
    EXPECT_EQ(Pump(), Lines{});
    Move(210, 50);  // straight from A to B: exit A, then enter B
    EXPECT_EQ(Pump(), (Lines{"generate 1 1", "generate 2 0"}));
    Move(150, 50);
    EXPECT_EQ(Pump(), (Lines{"generate 2 1"}));
    Move(160, 50);
    EXPECT_EQ(Pump(), Lines{});
}

TEST_F(WindowProcTest, FirstCreatedPaperWinsTheOverlap) {
    Create(3, 100, 60, 60, 60);  // C overlaps A's corner: 100..159 x 60..119
    Calls();
    Move(50, 50);
    Move(110, 70);   // in A and C
    Move(140, 110);  // only in C
    Move(5, 5);
    EXPECT_EQ(Pump(), (Lines{"generate 1 0", "generate 1 1", "generate 3 0", "generate 3 1"}));
}

TEST_F(WindowProcTest, PassivePaperIgnoresDrawingButRaisesEvents) {
    ASSERT_EQ(Action(1, DrawAction::Passive), 0);
    Mouse(WM_LBUTTONDOWN, 50, 50);
    Mouse(WM_MOUSEMOVE, 60, 50);
    Mouse(WM_LBUTTONUP, 60, 50);
    EXPECT_EQ(Pump(), (Lines{"generate 1 0"}));
    EXPECT_EQ(Shown(50, 50), 0xFFFFFFu);
    EXPECT_EQ(GetCapture(), nullptr);
    Move(5, 5);
    EXPECT_EQ(Pump(), (Lines{"generate 1 1"}));
}

TEST_F(WindowProcTest, DestroyedHoveredPaperRaisesNoExit) {
    Move(50, 50);
    Pump();
    EXPECT_EQ(host.Destroy(1), 0);
    Move(5, 5);
    EXPECT_EQ(Pump(), Lines{});
}

TEST_F(WindowProcTest, NegativeCoordinatesComeFromTheLowWord) {
    host.SetScroll(40, 0);
    Create(3, 0, 150, 50, 50);  // shown from x = -40 to 9
    Calls();
    Move(-16, 160);
    EXPECT_EQ(Pump(), (Lines{"generate 3 0"}));
}

TEST_F(WindowProcTest, BrushPressStampsAtOnce) {
    Mouse(WM_LBUTTONDOWN, 40, 40);
    Mouse(WM_LBUTTONUP, 40, 40);
    Pump();
    EXPECT_EQ(Shown(40, 40), 255u);
    EXPECT_EQ(Shown(38, 38), 0xFFFFFFu);  // outside the round stamp
    EXPECT_EQ(Shown(38, 41), 0x0000CDu);  // a soft pixel: blank mixed towards red by 103 / 128
}

TEST_F(WindowProcTest, RectangleReleasedOutsideThePaperIsCommitted) {
    Action(1, DrawAction::ToolRectangle);
    Mouse(WM_LBUTTONDOWN, 40, 40);
    Mouse(WM_MOUSEMOVE, 90, 70);
    Mouse(WM_MOUSEMOVE, 170, 150);
    Mouse(WM_LBUTTONUP, 170, 150);
    Pump();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Shown(40, 60), 255u);  // left edge
    EXPECT_EQ(Shown(80, 40), 255u);  // top edge
    EXPECT_EQ(Shown(80, 60), 0xFFFFFFu);
}

TEST_F(WindowProcTest, PolygonClickOnAnotherPaperFinishesIt) {
    Action(1, DrawAction::ToolPolygon);
    Mouse(WM_LBUTTONDOWN, 30, 30);
    Mouse(WM_MOUSEMOVE, 100, 30);
    Mouse(WM_LBUTTONDOWN, 100, 30);
    Mouse(WM_MOUSEMOVE, 100, 90);
    Mouse(WM_LBUTTONDOWN, 100, 90);
    Mouse(WM_MOUSEMOVE, 220, 50);
    Mouse(WM_LBUTTONDOWN, 220, 50);  // on B, but A holds the capture
    Pump();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Shown(65, 30), 255u);
    EXPECT_EQ(Shown(65, 60), 255u);  // the closing edge from (100, 90) to (30, 30)
    EXPECT_EQ(Shown(220, 50), 0xFFFFFFu);
}

TEST_F(WindowProcTest, PickerWorksOnPassivePapersAndOutsideThem) {
    Action(1, DrawAction::PaperColour, 0x00FF00);
    Action(1, DrawAction::Passive);
    host.DisplayAll();
    Action(1, DrawAction::ToolEllipse);
    Action(1, DrawAction::ToolPicker);
    Mouse(WM_LBUTTONDOWN, 50, 50);
    Pump();
    EXPECT_EQ(Expression(1, DrawExpression::OutlineColour), 0x00FF00);
    EXPECT_EQ(Text(1, DrawExpression::Tool), "ellipse");

    Action(1, DrawAction::ToolPicker);
    Mouse(WM_RBUTTONDOWN, 60, 60);  // the right button on the paper: the fill colour
    Pump();
    EXPECT_EQ(Expression(1, DrawExpression::FillColour), 0x00FF00);
    EXPECT_EQ(Text(1, DrawExpression::Tool), "ellipse");

    Action(1, DrawAction::ToolPicker);
    Mouse(WM_RBUTTONDOWN, 150, 150);  // the frame's background
    Pump();
    EXPECT_EQ(Expression(1, DrawExpression::FillColour), 0xFFFFFF);
    EXPECT_EQ(Text(1, DrawExpression::Tool), "ellipse");
}

TEST_F(WindowProcTest, DestroyingTheCapturingPaperEndsTheCapture) {
    Mouse(WM_LBUTTONDOWN, 40, 40);
    Pump();
    EXPECT_EQ(GetCapture(), host.FrameWindow());
    host.Destroy(1);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowProcTest, ToolChangeOrPassiveModeEndsADrag) {
    for (DrawAction code : {DrawAction::ToolLine, DrawAction::Passive}) {
        Action(1, DrawAction::Interactive);
        Action(1, DrawAction::ToolBrush);
        Mouse(WM_LBUTTONDOWN, 40, 40);
        Pump();
        ASSERT_EQ(GetCapture(), host.FrameWindow());
        Action(1, code);
        EXPECT_EQ(GetCapture(), nullptr) << int(code);
    }
}

// A drag of thousands of moves, run on a thread whose stack holds only a
// small part of one call level per move: a loop that nested itself per move
// would overflow it.
struct LongDrag {
    int moves = 0;
    Colour onLine = 0, offLine = 0;
    bool captureLeft = true;
    bool otherWindowWaited = false;
    bool finished = false;
};

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) {
        DrawFrame* frame = reinterpret_cast<DrawFrame*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        LongDrag* drag = reinterpret_cast<LongDrag*>(wParam);
        // Served only once the drag ended: its line is committed by then.
        drag->otherWindowWaited = GetCapture() == nullptr && !frame->Calls().empty();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

DWORD WINAPI PlayLongDrag(void* parameter) {
    LongDrag& drag = *static_cast<LongDrag*>(parameter);
    DrawFrame frame(320, 240);
    frame.Create(1, 10, 10, 300, 200);
    frame.Action(1, DrawAction::ToolLine);
    frame.Calls();

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "DrawTestOther";
    RegisterClassA(&windowClass);
    HWND other = CreateWindowA("DrawTestOther", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(other, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&frame));

    frame.Mouse(WM_LBUTTONDOWN, 20, 20);
    for (int i = 0; i < drag.moves; ++i) {
        frame.Mouse(WM_MOUSEMOVE, 20 + i % 200, 20 + (i / 200) % 150);
        if (i == 10) PostMessageA(other, WM_APP, reinterpret_cast<WPARAM>(&drag), 0);
    }
    frame.Mouse(WM_MOUSEMOVE, 220, 120);
    frame.Mouse(WM_LBUTTONUP, 220, 120);
    frame.host.PumpMessages();
    drag.captureLeft = GetCapture() != nullptr;
    frame.host.DisplayAll();
    drag.onLine = frame.host.Pixel(120, 70);  // the middle of (20, 20) - (220, 120)
    drag.offLine = frame.host.Pixel(120, 40);
    DestroyWindow(other);
    drag.finished = true;
    return 0;
}

TEST(CaptureLoopOnASmallStack, LineDragOfThousandsOfMovesEndsAtTheRelease) {
    LongDrag drag;
    drag.moves = 6000;
    HANDLE thread = CreateThread(nullptr, 512 * 1024, PlayLongDrag, &drag, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, 120000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeThread(thread, &exitCode);
    CloseHandle(thread);
    ASSERT_TRUE(drag.finished);
    EXPECT_FALSE(drag.captureLeft);
    EXPECT_EQ(drag.onLine, 255u);
    EXPECT_EQ(drag.offLine, 0xFFFFFFu);
    EXPECT_TRUE(drag.otherWindowWaited);
}

// A drag the mouse rests on. Another thread acts on the drag's thread
// meanwhile, as the system and other programs do: it sends a message to a
// window of that thread, which must be served during the drag, then posts
// the release.
class RestingDrag {
public:
    // `onSent` answers the sent message on the drag's thread.
    RestingDrag(host::Host& host, std::function<LRESULT()> onSent) : onSent_(std::move(onSent)) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = ServedProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "DrawTestServed";
        RegisterClassA(&windowClass);
        other_ = CreateWindowA("DrawTestServed", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(other_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        frameWindow_ = host.FrameWindow();
    }
    ~RestingDrag() { DestroyWindow(other_); }

    HWND Other() const { return other_; }

    // Serves this thread's queue (and with it the drag) while the other
    // thread sends after `sendAfter` ms and releases `releaseAfter` ms
    // later; notes how long the queue took and the processor time this
    // thread used meanwhile.
    void Play(DWORD sendAfter, DWORD releaseAfter) {
        sendAfter_ = sendAfter;
        releaseAfter_ = releaseAfter;
        HANDLE thread = CreateThread(nullptr, 0, Act, this, 0, nullptr);
        ASSERT_NE(thread, nullptr);
        const double startCpu = ThreadCpuSeconds();
        const DWORD start = GetTickCount();
        ServeQueue();
        seconds = DWORD(GetTickCount() - start) / 1000.0;  // the difference is right across a wrap
        cpuSeconds = ThreadCpuSeconds() - startCpu;
        while (MsgWaitForMultipleObjects(1, &thread, FALSE, 30000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) ServeQueue();
        CloseHandle(thread);
        ServeQueue();  // whatever the other thread left
    }

    double seconds = 0, cpuSeconds = 0;
    bool sentServed = false;

private:
    // A host's own loop: every queued message to its window. Not the
    // stand-in host's pump, whose watch cancels a drag left open.
    static void ServeQueue() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    static double ThreadCpuSeconds() {
        FILETIME created, exited, kernel, user;
        GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
        auto seconds = [](FILETIME t) { return double((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) * 1e-7; };
        return seconds(kernel) + seconds(user);
    }
    static DWORD WINAPI Act(void* parameter) {
        RestingDrag& drag = *static_cast<RestingDrag*>(parameter);
        Sleep(drag.sendAfter_);
        DWORD_PTR answer = 0;
        drag.sentServed = SendMessageTimeoutA(drag.other_, WM_APP, 0, 0, SMTO_NORMAL, 20000, &answer) && answer == 1;
        Sleep(drag.releaseAfter_);
        PostMessageA(drag.frameWindow_, WM_LBUTTONUP, 0, MAKELPARAM(90, 70));
        return 0;
    }
    static LRESULT CALLBACK ServedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* drag = reinterpret_cast<RestingDrag*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_APP && drag) return drag->onSent_();
        return DefWindowProcA(window, message, wParam, lParam);
    }

    std::function<LRESULT()> onSent_;
    HWND other_ = nullptr, frameWindow_ = nullptr;
    DWORD sendAfter_ = 0, releaseAfter_ = 0;
};

// A drag on the fixture's frame, played on the test's own thread.
class CaptureLoop : public DrawHostTest {};

// Held for a second without a move, the loop sleeps: a loop that polled
// would use the whole second of a processor. A message left queued for
// another window of the thread does not wake it either; the message sent
// from the other thread is served while the drag goes on, and the release
// ends it with the line drawn.
TEST_F(CaptureLoop, DragTheMouseRestsOnSleepsAndServesSentMessages) {
    Create(1, 20, 20, 200, 150);
    Action(1, DrawAction::ToolLine);
    const HWND frameWindow = host.FrameWindow();
    RestingDrag drag(host, [&] { return LRESULT(GetCapture() == frameWindow); });
    Mouse(WM_LBUTTONDOWN, 40, 40);
    Mouse(WM_MOUSEMOVE, 60, 50);  // enters the loop
    PostMessageA(drag.Other(), WM_NULL, 0, 0);
    drag.Play(400, 600);
    EXPECT_TRUE(drag.sentServed);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_GE(drag.seconds, 0.9);
    EXPECT_LT(drag.cpuSeconds, 0.1 * drag.seconds) << "the loop used the processor while the mouse rested";
    host.DisplayAll();
    EXPECT_EQ(host.Pixel(65, 55), 255u);  // the middle of (40, 40) - (90, 70)
}

// A message sent from another thread while the loop waits may remove the
// paper that holds the capture: the loop ends there and touches nothing of
// the paper.
TEST_F(CaptureLoop, PaperRemovedByASentMessageEndsTheLoop) {
    Create(1, 20, 20, 200, 150);
    Action(1, DrawAction::ToolLine);
    Calls();
    RestingDrag drag(host, [this] { return LRESULT(host.Destroy(1) == 0); });
    Mouse(WM_LBUTTONDOWN, 40, 40);
    Mouse(WM_MOUSEMOVE, 60, 50);
    drag.Play(100, 0);
    EXPECT_TRUE(drag.sentServed);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Calls(), (Lines{"generate 1 0"}));  // the press's enter; nothing for the removed paper
}

}  // namespace
}  // namespace draw_test
