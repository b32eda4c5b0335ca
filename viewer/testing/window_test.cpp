#include "testing/window_test.h"

#include <ole2.h>

#include "gdi_scope.h"
#include "components/mouse.h"

namespace {

// The window's browser control wants OLE on the test thread, as the program has.
class OleEnvironment : public ::testing::Environment {
public:
    void SetUp() override { OleInitialize(nullptr); }
    void TearDown() override { OleUninitialize(); }
};

const ::testing::Environment* const kOle = ::testing::AddGlobalTestEnvironment(new OleEnvironment);

}  // namespace

namespace {
POINT g_pointer{0, 0};
}  // namespace

void WindowTest::SetUp() {
    Application::Instance().SetTitle(L"Varkel View");
    Application::Instance().SetErrorReporter(&errors);
    Mouse::Instance().SetCursorPosSource([] { return g_pointer; });
    PointerTo(2, 1020);
}

void WindowTest::TearDown() {
    form.reset();
    PumpMessages();
    Application::Instance().SetErrorReporter(nullptr);
    Mouse::Instance().SetCursorPosSource(nullptr);
}

TForm1& WindowTest::Create() {
    form = std::make_unique<TForm1>();
    return *form;
}

TForm1& WindowTest::Open() {
    Create();
    // Where the first showing puts it, but without taking the focus: under Wine
    // a window that had the focus takes seconds to destroy. The program test
    // shows the program's own window the usual way.
    form->SetBounds((GetSystemMetrics(SM_CXSCREEN) - form->Width()) / 2,
                    (GetSystemMetrics(SM_CYSCREEN) - form->Height()) / 2, form->Width(), form->Height());
    ShowWindow(form->Handle(), SW_SHOWNA);
    // Above the windows of other test programs on the same display, which
    // would hide pixels the tests read back.
    SetWindowPos(form->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PumpMessages();
    return *form;
}

int PumpMessages() {
    int count = 0;
    MSG message;
    // Bounded, so a window that never stops painting fails the test instead of hanging it.
    while (count < 10000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        ++count;
    }
    return count;
}

void PaintOnce(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
    SendMessageW(window, WM_PAINT, 0, 0);
}

COLORREF PixelOf(HWND window, int x, int y) {
    const WindowDc dc(window);
    return GetPixel(dc.get(), x, y);
}

void SendMouse(HWND window, UINT message, int x, int y, WPARAM keys) {
    SendMessageW(window, message, keys, MAKELPARAM(x, y));
}

void PointerTo(int x, int y) { g_pointer = {x, y}; }

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}
