// Papers on the frame: creation modes, border, display rules, and the
// drawing contexts of threads.
#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "exports.h"
#include "standin.h"

namespace {

TEST(PaperDisplay, OnePaperIsShownOnlyWhenDirty) {
    DrawFrame frame(200, 150);
    ASSERT_EQ(frame.Create(1, 20, 20, 50, 40), 0);
    EXPECT_EQ(frame.Calls(), (std::vector<std::string>{"redraw 1"}));
    EXPECT_EQ(frame.host.Pixel(30, 30), 0xFFFFFFu);
    frame.host.Action(1, ActPaperColour, 0x00FF00);
    frame.host.DisplayAll();
    EXPECT_EQ(frame.host.Pixel(30, 30), 0x00FF00u);
    frame.host.Clear();
    frame.host.DisplayAll();  // clean: nothing drawn
    EXPECT_EQ(frame.host.Pixel(30, 30), 0xFFFFFFu);
    EXPECT_EQ(frame.Calls(), (std::vector<std::string>{"redraw 1"}));
}

TEST(PaperDisplay, SeveralPapersAreRedrawnWholeAtEveryDisplay) {
    DrawFrame frame(200, 150);
    frame.Create(1, 20, 20, 50, 40);
    frame.Create(2, 100, 20, 50, 40);
    frame.host.Action(1, ActPaperColour, 0x00FF00);
    frame.host.DisplayAll();
    frame.Calls();
    frame.host.Clear();
    frame.host.DisplayAll();
    EXPECT_EQ(frame.host.Pixel(30, 30), 0x00FF00u);
    EXPECT_EQ(frame.Calls(), (std::vector<std::string>{"redraw 1", "redraw 2"}));
}

TEST(PaperModes, OpaqueTransparentAndGrabbedBackground) {
    DrawFrame frame(200, 150, 0x808080);
    Morvane::FillRectangle(frame.host.FrameSurface(), 100, 0, 200, 150, 0x0000FF, 0, 0, 1);
    frame.Create(1, 10, 10, 40, 40, 0, PaperOpaque);
    frame.Create(2, 60, 10, 40, 40, 0, PaperTransparent);
    frame.Create(3, 110, 10, 40, 40, 0, PaperGrabBackground);
    frame.host.DisplayAll();
    EXPECT_EQ(frame.host.Pixel(20, 20), 0xFFFFFFu);
    EXPECT_EQ(frame.host.Pixel(70, 20), 0x808080u);
    EXPECT_EQ(frame.host.Pixel(120, 20), 0x0000FFu);
    EXPECT_EQ(frame.host.Expression(2, ExpPaperColour), 0);
    frame.host.Action(3, ActClear);
    frame.host.DisplayAll();
    EXPECT_EQ(frame.host.Pixel(120, 20), 0xFFFFFFu);
}

TEST(PaperModes, BorderLiesOnePixelOutsideThePaper) {
    DrawFrame frame(200, 150);
    frame.Create(1, 20, 30, 50, 40, 1);
    frame.host.DisplayAll();
    for (auto [x, y] : {std::pair<int, int>{19, 29}, {70, 29}, {19, 70}, {70, 70}, {45, 29}, {19, 50}})
        EXPECT_EQ(frame.host.Pixel(x, y), 0u) << x << "," << y;
    EXPECT_EQ(frame.host.Pixel(20, 30), 0xFFFFFFu);
    EXPECT_EQ(frame.host.Pixel(18, 28), 0xFFFFFFu);
}

TEST(PaperModes, PaperStaysWhereItWasCreated) {
    DrawFrame frame(200, 150);
    frame.Create(1, 20, 20, 50, 40);
    frame.host.Action(1, ActPaperColour, 0x00FF00);
    frame.host.Object(1)->Header()->X = 120;
    frame.host.Clear();
    frame.host.DisplayAll();
    EXPECT_EQ(frame.host.Pixel(30, 30), 0x00FF00u);
    EXPECT_EQ(frame.host.Pixel(130, 30), 0xFFFFFFu);
}

TEST(PaperModes, ImpossibleSizeCreatesNoPaper) {
    DrawFrame frame(200, 150);
    EXPECT_EQ(frame.Create(1, 0, 0, 0, 40), -1);
    EXPECT_EQ(frame.Create(2, 0, 0, -5, 40), -1);
    EXPECT_EQ(frame.host.Action(1, ActClear), 0xFFFF);
    EXPECT_EQ(frame.Create(3, 0, 0, 10, 10), 0);
}

// Each thread has its own context; a second Initialize only counts.
struct ThreadTools {
    HANDLE go = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE done = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    int32_t tool = -1;
};

DWORD WINAPI OtherThread(void* parameter) {
    ThreadTools& shared = *static_cast<ThreadTools*>(parameter);
    Initialize(0, 0);
    SelectTool(*FindContext(), ToolEllipse);
    SetEvent(shared.done);
    WaitForSingleObject(shared.go, INFINITE);
    shared.tool = FindContext()->currentTool;
    Free(0);
    SetEvent(shared.done);
    return 0;
}

TEST(DrawContexts, ThreadsHaveTheirOwnAndCountInitializeCalls) {
    Initialize(0, 0);
    Initialize(0, 0);
    DrawContext* mine = FindContext();
    ASSERT_NE(mine, nullptr);
    ThreadTools shared;
    HANDLE thread = CreateThread(nullptr, 0, OtherThread, &shared, 0, nullptr);
    WaitForSingleObject(shared.done, INFINITE);
    SelectTool(*mine, ToolPolygon);
    SetEvent(shared.go);
    WaitForSingleObject(shared.done, INFINITE);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(shared.tool, ToolEllipse);
    EXPECT_EQ(mine->currentTool, ToolPolygon);
    Free(0);
    EXPECT_EQ(FindContext(), mine);  // survives the first of two Free calls
    Free(0);
    EXPECT_EQ(FindContext(), nullptr);
}

TEST(DrawContexts, CustomColoursOutliveTheDialog) {
    DrawFrame frame(200, 150);
    frame.Create(1, 10, 10, 50, 50);
    RunObjectData* instance = frame.host.Object(1)->Run();
    frame.host.OnNextDialog([](HWND dialog) {
        SetDlgItemInt(dialog, 706, 12, FALSE);
        SetDlgItemInt(dialog, 707, 34, FALSE);
        SetDlgItemInt(dialog, 708, 56, FALSE);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(712, BN_CLICKED), 0);  // "Add to Custom Colors"
        host::PressDialogButton(dialog, IDCANCEL);
    });
    Colour colour = 0x000000FF;
    EXPECT_FALSE(AskColor(instance, colour));
    EXPECT_EQ(colour, 0x000000FFu);
    COLORREF custom[16];
    ReadCustomColours(custom);
    EXPECT_EQ(custom[0], RGB(12, 34, 56));
    EXPECT_EQ(custom[1], 0xFFFFFFu);
    EXPECT_EQ(frame.Calls(), (std::vector<std::string>{"redraw 1", "modal 1 begin", "modal 1 end"}));
}

}  // namespace

namespace {

// The display in every frame format: drawn pixels as they are, blank ones
// in the paper colour, or the frame's own for a transparent paper.
class PaperRenderFormats : public ::testing::TestWithParam<int> {};

TEST_P(PaperRenderFormats, BlankPixelsShowThePaperColourOrTheFrame) {
    TestContext test;
    const uint32_t window = Morvane::StandinCreateWindowSurface(nullptr, 60, 40, GetParam());
    ASSERT_NE(window, 0u);
    Surface* frame = Morvane::GetWindowSurface(window, 0);
    Morvane::FillSurface(frame, 0x0000FF);
    Paper paper(test.context);
    paper.windowId = window;
    paper.paperRect = {-5, 10, 45, 30};  // partly left of the frame
    ASSERT_TRUE(Morvane::CreateSurface(&paper.surface, 50, 20, frame));
    Morvane::FillSurface(&paper.surface, 0);
    Morvane::FillRectangle(&paper.surface, 20, 0, 30, 20, 0x00FF00, 0, 0, 1);
    auto shown = [&](int x, int y) {
        Colour colour = 0xDEADBEEF;
        Morvane::GetPixel(frame, x, y, &colour);
        return colour;
    };
    RenderPaper(paper);
    EXPECT_TRUE(IsRectEmpty(&paper.dirty));
    EXPECT_EQ(shown(2, 15), 0xFFFFFFu);
    EXPECT_EQ(shown(20, 15), 0x00FF00u);
    EXPECT_EQ(shown(2, 5), 0x0000FFu);
    EXPECT_EQ(shown(50, 15), 0x0000FFu);

    paper.paperColour = 0;  // transparent: the frame shows through
    Morvane::FillSurface(frame, 0xFF0000);
    paper.dirty = {0, 0, 1, 1};
    RenderPaper(paper);
    EXPECT_EQ(shown(2, 15), 0xFF0000u);
    EXPECT_EQ(shown(20, 15), 0x00FF00u);
    Morvane::StandinDestroyWindowSurface(window);
}

INSTANTIATE_TEST_SUITE_P(Depths, PaperRenderFormats, ::testing::Values(16, 24, 32));

}  // namespace
