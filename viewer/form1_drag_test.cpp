// Moving by the title bar and sizing by the edge bands, driven by mouse
// messages with the pointer placed on the screen.
#include "testing/window_test.h"

namespace {

class Drag : public WindowTest {
protected:
    // The window at (100, 100), 688 x 438, bands of 2.
    TForm1& OpenAt100() {
        TForm1& f = Open();
        f.SetBounds(100, 100, 688, 438);
        PumpMessages();
        return f;
    }
    static void ExpectRect(HWND window, int left, int top, int width, int height) {
        RECT r = WindowRect(window);
        EXPECT_EQ(r.left, left);
        EXPECT_EQ(r.top, top);
        EXPECT_EQ(r.right - r.left, width);
        EXPECT_EQ(r.bottom - r.top, height);
    }
};

struct Button {
    UINT down, up;
    WPARAM held;
};

class TitleBarDrag : public Drag, public ::testing::WithParamInterface<Button> {};

TEST_P(TitleBarDrag, PutsTheCornerAtThePointerLessThePressOffset) {
    TForm1& f = OpenAt100();
    HWND panel = f.Panel1->Handle();
    // Press at (50, 10) in the bar, which lies at (1, 1) in the panel.
    SendMouse(panel, GetParam().down, 51, 11, GetParam().held);
    EXPECT_TRUE(f.EnDeplacement);
    EXPECT_EQ(f.ClicX, 50);
    EXPECT_EQ(f.ClicY, 10);
    PointerTo(400, 300);
    SendMouse(panel, WM_MOUSEMOVE, 2000, 2000, GetParam().held);  // anywhere: the bar has the mouse
    ExpectRect(f.Handle(), 350, 290, 688, 438);

    SendMouse(panel, GetParam().up, 51, 11);
    EXPECT_FALSE(f.EnDeplacement);
    PointerTo(500, 500);
    SendMouse(panel, WM_MOUSEMOVE, 51, 11);
    ExpectRect(f.Handle(), 350, 290, 688, 438);
}

INSTANTIATE_TEST_SUITE_P(AnyButton, TitleBarDrag,
                         ::testing::Values(Button{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
                                           Button{WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON}));

TEST_F(Drag, TheFirstMoveShiftsTheWindowByTheBandAndTheBevel) {
    TForm1& f = OpenAt100();
    HWND panel = f.Panel1->Handle();
    // The pointer exactly where the press falls on the screen.
    PointerTo(100 + 2 + 1 + 50, 100 + 2 + 1 + 10);
    SendMouse(panel, WM_LBUTTONDOWN, 51, 11, MK_LBUTTON);
    SendMouse(panel, WM_MOUSEMOVE, 51, 11, MK_LBUTTON);
    ExpectRect(f.Handle(), 103, 103, 688, 438);
    SendMouse(panel, WM_LBUTTONUP, 51, 11);
}

struct BandDrag {
    const char* band;
    POINT press;    // in the window
    POINT pointer;  // on the screen
    RECT expected;  // left, top, width, height
};

const BandDrag kBandDrags[] = {BandDrag{"left", {0, 200}, {50, 300}, {50, 100, 738, 438}},
                               // Past the minimum width the window moves with the pointer at 250.
                               BandDrag{"left past the minimum", {1, 200}, {700, 300}, {701, 100, 250, 438}},
                               BandDrag{"right", {687, 200}, {900, 300}, {100, 100, 801, 438}},
                               BandDrag{"top", {300, 0}, {300, 50}, {100, 50, 688, 488}},
                               BandDrag{"top past the minimum", {300, 0}, {300, 600}, {100, 600, 688, 34}},
                               BandDrag{"bottom", {300, 437}, {900, 700}, {100, 100, 688, 601}},
                               BandDrag{"bottom outside the corner", {672, 437}, {900, 700}, {100, 100, 688, 601}},
                               BandDrag{"bottom corner", {673, 437}, {900, 700}, {100, 100, 800, 601}},
                               BandDrag{"bottom corner end", {687, 436}, {150, 120}, {100, 100, 250, 34}}};

TEST_F(Drag, TheEdgeBandsSizeTheWindow) {
    TForm1& f = OpenAt100();
    HWND window = f.Handle();
    for (const BandDrag& d : kBandDrags) {
        SCOPED_TRACE(d.band);
        f.SetBounds(100, 100, 688, 438);
        SendMouse(window, WM_LBUTTONDOWN, d.press.x, d.press.y, MK_LBUTTON);
        PointerTo(d.pointer.x, d.pointer.y);
        SendMouse(window, WM_MOUSEMOVE, 300, 300, MK_LBUTTON);  // off the band: it keeps the mouse
        SendMouse(window, WM_LBUTTONUP, 300, 300);
        EXPECT_FALSE(f.EnDeplacement);
        ExpectRect(window, d.expected.left, d.expected.top, d.expected.right, d.expected.bottom);
    }
}

// Growing the window moves the panel's bevel: its old corners, now inside
// its top and left lines, are painted again with them.
TEST_F(Drag, GrowingRepaintsThePanelBevel) {
    skin.WriteIni("[SKIN]\r\nTailleBord=3\r\n");
    TForm1& f = OpenAt100();
    HWND window = f.Handle();
    HWND panel = f.Panel1->Handle();
    const int oldRight = 688 - 2 * 3 - 1, oldBottom = 438 - 2 * 3 - 1;  // the panel's old last column and row
    SendMouse(window, WM_LBUTTONDOWN, 687, 437, MK_LBUTTON);
    PointerTo(100 + 687 + 100, 100 + 437 + 100);
    SendMouse(window, WM_MOUSEMOVE, 300, 300, MK_LBUTTON);
    SendMouse(window, WM_LBUTTONUP, 300, 300);
    PumpMessages();
    ASSERT_GT(WindowRect(window).right, 100 + 688 + 50);
    EXPECT_EQ(PixelOf(panel, oldRight, 0), PixelOf(panel, 300, 0));
    EXPECT_EQ(PixelOf(panel, 0, oldBottom), PixelOf(panel, 0, 200));
}

TEST_F(Drag, TheBottomBandShowsTheDiagonalCursorInItsCornerBeforeAnyPress) {
    TForm1& f = OpenAt100();
    HWND window = f.Handle();
    SendMouse(window, WM_MOUSEMOVE, 680, 437);
    EXPECT_EQ(f.Shape2->GetCursor(), Cursor::SizeNWSE);
    PointerTo(100 + 680, 100 + 437);
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZENWSE));

    SendMouse(window, WM_MOUSEMOVE, 300, 437);
    EXPECT_EQ(f.Shape2->GetCursor(), Cursor::SizeNS);
    EXPECT_FALSE(f.EnDeplacement);
    ExpectRect(window, 100, 100, 688, 438);
}

TEST_F(Drag, NothingMovesWhileTheWindowIsMaximised) {
    TForm1& f = OpenAt100();
    f.Agrandir->Click();
    PumpMessages();
    ASSERT_EQ(f.GetWindowState(), WindowState::Maximized);
    RECT before = WindowRect(f.Handle());

    SendMouse(f.Panel1->Handle(), WM_LBUTTONDOWN, 51, 11, MK_LBUTTON);
    PointerTo(400, 300);
    SendMouse(f.Panel1->Handle(), WM_MOUSEMOVE, 51, 11, MK_LBUTTON);
    SendMouse(f.Panel1->Handle(), WM_LBUTTONUP, 51, 11);
    SendMouse(f.Handle(), WM_LBUTTONDOWN, 0, 200, MK_LBUTTON);
    PointerTo(700, 300);
    SendMouse(f.Handle(), WM_MOUSEMOVE, 0, 200, MK_LBUTTON);
    SendMouse(f.Handle(), WM_LBUTTONUP, 0, 200);

    RECT after = WindowRect(f.Handle());
    EXPECT_TRUE(EqualRect(&before, &after));
}

}  // namespace
