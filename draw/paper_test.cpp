// Papers on the frame: creation modes, border, display rules, and the
// drawing contexts of threads.
#include <gtest/gtest.h>

#include "draw_host_fixture.h"
#include "draw_test_support.h"
#include "exports.h"
#include "standin.h"
#include "test_surface.h"

namespace draw_test {
namespace {

// The papers play on a frame of 200 x 150.
class PaperHostTest : public DrawHostTest {
protected:
    PaperHostTest() : DrawHostTest(200, 150) {}
};
class PaperDisplay : public PaperHostTest {};
class PaperModes : public PaperHostTest {};
class StrokeCoverageSize : public PaperHostTest {};
class DrawContexts : public PaperHostTest {};

TEST_F(PaperDisplay, OnePaperIsShownOnlyWhenDirty) {
    ASSERT_EQ(Create(1, 20, 20, 50, 40), 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"redraw 1"}));
    EXPECT_EQ(host.Pixel(30, 30), 0xFFFFFFu);
    Action(1, DrawAction::PaperColour, 0x00FF00);
    host.DisplayAll();
    EXPECT_EQ(host.Pixel(30, 30), 0x00FF00u);
    host.Clear();
    host.DisplayAll();  // clean: nothing drawn
    EXPECT_EQ(host.Pixel(30, 30), 0xFFFFFFu);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"redraw 1"}));
}

TEST_F(PaperDisplay, SeveralPapersAreRedrawnWholeAtEveryDisplay) {
    Create(1, 20, 20, 50, 40);
    Create(2, 100, 20, 50, 40);
    Action(1, DrawAction::PaperColour, 0x00FF00);
    host.DisplayAll();
    Calls();
    host.Clear();
    host.DisplayAll();
    EXPECT_EQ(host.Pixel(30, 30), 0x00FF00u);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"redraw 1", "redraw 2"}));
}

TEST_F(PaperModes, OpaqueTransparentAndGrabbedBackground) {
    host.SetFrame(200, 150, 0x808080);
    Morvane::FillRectangle(host.FrameSurface(), 100, 0, 200, 150, 0x0000FF, 0, 0, 1);
    Create(1, 10, 10, 40, 40, 0, int16_t(PaperMode::Opaque));
    Create(2, 60, 10, 40, 40, 0, int16_t(PaperMode::Transparent));
    Create(3, 110, 10, 40, 40, 0, int16_t(PaperMode::GrabBackground));
    host.DisplayAll();
    EXPECT_EQ(host.Pixel(20, 20), 0xFFFFFFu);
    EXPECT_EQ(host.Pixel(70, 20), 0x808080u);
    EXPECT_EQ(host.Pixel(120, 20), 0x0000FFu);
    EXPECT_EQ(Expression(2, DrawExpression::PaperColour), 0);
    Action(3, DrawAction::Clear);
    host.DisplayAll();
    EXPECT_EQ(host.Pixel(120, 20), 0xFFFFFFu);
}

TEST_F(PaperModes, BorderLiesOnePixelOutsideThePaper) {
    Create(1, 20, 30, 50, 40, 1);
    host.DisplayAll();
    for (auto [x, y] : {std::pair<int, int>{19, 29}, {70, 29}, {19, 70}, {70, 70}, {45, 29}, {19, 50}})
        EXPECT_EQ(host.Pixel(x, y), 0u) << x << "," << y;
    EXPECT_EQ(host.Pixel(20, 30), 0xFFFFFFu);
    EXPECT_EQ(host.Pixel(18, 28), 0xFFFFFFu);
}

TEST_F(PaperModes, PaperStaysWhereItWasCreated) {
    Create(1, 20, 20, 50, 40);
    Action(1, DrawAction::PaperColour, 0x00FF00);
    host.Object(1)->Header()->X = 120;
    host.Clear();
    host.DisplayAll();
    EXPECT_EQ(host.Pixel(30, 30), 0x00FF00u);
    EXPECT_EQ(host.Pixel(130, 30), 0xFFFFFFu);
}

TEST_F(PaperModes, ImpossibleSizeCreatesNoPaper) {
    EXPECT_EQ(Create(1, 0, 0, 0, 40), -1);
    EXPECT_EQ(Create(2, 0, 0, -5, 40), -1);
    EXPECT_EQ(Action(1, DrawAction::Clear), 0xFFFF);
    EXPECT_EQ(Create(3, 0, 0, 10, 10), 0);
}

// The stroke coverage spans the papers that exist: it grows with a paper
// and shrinks when one goes, keeping what a stroke laid on the papers left.
TEST_F(StrokeCoverageSize, FollowsThePapersThatExist) {
    TestContext test;
    DrawContext& context = test.context;
    std::vector<std::vector<uint8_t>> instances;
    auto create = [&](int16_t width, int16_t height) {
        instances.emplace_back(sizeof(ObjectHeader), 0);
        ObjectHeader* header = reinterpret_cast<ObjectHeader*>(instances.back().data());
        header->RunHeader = host.Header();
        header->Width = width;
        header->Height = height;
        DrawEditStructure settings{};
        return CreatePaper(context, reinterpret_cast<RunObjectData*>(header), settings);
    };
    auto instance = [&](size_t i) { return reinterpret_cast<RunObjectData*>(instances[i].data()); };
    auto size = [&]() {
        Surface* surface = context.coverage.surface;
        return surface ? std::to_string(Morvane::GetSurfaceWidth(surface)) + "x" +
                             std::to_string(Morvane::GetSurfaceHeight(surface))
                       : std::string("none");
    };
    ASSERT_TRUE(create(300, 2));
    ASSERT_TRUE(create(2, 200));
    EXPECT_EQ(size(), "300x200");
    Morvane::SetPixel(context.coverage.surface, 1, 150, 0x505050);  // a stroke under way on the second
    ASSERT_TRUE(RemovePaper(context, instance(0)));
    EXPECT_EQ(size(), "2x200");
    Colour kept = 0;
    Morvane::GetPixel(context.coverage.surface, 1, 150, &kept);
    EXPECT_EQ(kept, 0x505050u);
    ASSERT_TRUE(RemovePaper(context, instance(1)));
    EXPECT_EQ(size(), "none");
    ASSERT_TRUE(create(3, 3));
    EXPECT_EQ(size(), "3x3");
    ASSERT_TRUE(RemovePaper(context, instance(2)));
}

// Papers already destroyed never stand in the way of a new one: together
// these two would need a coverage of 32767 x 32767.
TEST_F(StrokeCoverageSize, LongPapersOneAfterTheOther) {
    ASSERT_EQ(Create(1, 0, 0, 32767, 1), 0);
    EXPECT_EQ(host.Destroy(1), 0);
    EXPECT_EQ(Create(2, 0, 0, 1, 32767), 0);
    EXPECT_EQ(host.Destroy(2), 0);
    EXPECT_EQ(Create(3, 0, 0, 3, 3), 0);
}

// The first paper of a context loads the brush and eraser masks; without
// them strokes would draw nothing, so the creation fails.
TEST_F(PaperModes, NoPaperWhenTheStampMasksCannotBeMade) {
    {
        test_support::FailingCalls noSurface(Morvane::StandinFailCreateSurface, 1);
        EXPECT_EQ(Create(1, 10, 10, 50, 40), -1);
    }
    EXPECT_EQ(Create(2, 10, 10, 50, 40), 0);
    Action(2, DrawAction::MoveTool, 20, 20);
    Action(2, DrawAction::DrawPoint);  // the brush, in the outline colour
    host.DisplayAll();
    EXPECT_EQ(host.Pixel(30, 30), 0x0000FFu);
}

// A record is read as far as its Size says: the fields beyond read as 0, and
// one too short for its header makes no paper.
TEST(PaperSettings, AreReadOnlyAsFarAsTheRecordSays) {
    const struct {
        const char* name;
        uint16_t size;
        int16_t result;
        Colour outside;  // the pixel one step up and left of the paper
    } cases[] = {
        {"whole record, with its border", 18, 0, 0x000000},
        {"border and mode beyond the size", 12, 0, 0xFFFFFF},
        {"height beyond the size", 10, -1, 0xFFFFFF},
        {"shorter than its header", 7, -1, 0xFFFFFF},
        {"no size at all", 0, -1, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawFrame frame(200, 150);
        std::vector<uint8_t> record = DrawSettings(50, 40, 1, int16_t(PaperMode::Opaque));
        reinterpret_cast<EditStructureHeader*>(record.data())->Size = c.size;
        EXPECT_EQ(frame.host.Create(1, frame.plugin, 20, 30, record), c.result);
        frame.host.DisplayAll();
        EXPECT_EQ(frame.host.Pixel(19, 29), c.outside);
    }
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

TEST(DrawContextThreads, EachHasItsOwnAndInitializeCallsAreCounted) {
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

TEST_F(DrawContexts, CustomColoursOutliveTheDialog) {
    Create(1, 10, 10, 50, 50);
    RunObjectData* instance = host.Object(1)->Run();
    host.OnNextDialog([](HWND dialog) {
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
    EXPECT_EQ(Calls(), (std::vector<std::string>{"redraw 1", "modal 1 begin", "modal 1 end"}));
}

// No run header: no owner for the dialog and no host to bracket it.
TEST(AskColor, AnInstanceWithoutARunHeaderIsNotAsked) {
    alignas(8) uint8_t instance[sizeof(ObjectHeader)] = {};
    Colour colour = 0x000000FF;
    EXPECT_FALSE(AskColor(reinterpret_cast<RunObjectData*>(instance), colour));
    EXPECT_FALSE(AskColor(nullptr, colour));
    EXPECT_EQ(colour, 0x000000FFu);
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

// A display that cannot have its scratch Surface shows nothing and leaves
// the paper dirty: the next display shows it.
TEST(PaperRender, NoScratchSurfaceLeavesThePaperForTheNextDisplay) {
    TestContext test;
    const uint32_t window = Morvane::StandinCreateWindowSurface(nullptr, 40, 30, 24);
    ASSERT_NE(window, 0u);
    Surface* frame = Morvane::GetWindowSurface(window, 0);
    Morvane::FillSurface(frame, 0x0000FF);
    Paper paper(test.context);
    paper.windowId = window;
    paper.paperRect = {10, 10, 30, 20};
    ASSERT_TRUE(Morvane::CreateSurface(&paper.surface, 20, 10, frame));
    Morvane::FillSurface(&paper.surface, 0);
    Colour shown = 0;
    {
        const test_support::FailingCalls noStorage(Morvane::StandinFailCreateSurface, 1);
        RenderPaper(paper);
    }
    EXPECT_FALSE(IsRectEmpty(&paper.dirty));
    Morvane::GetPixel(frame, 15, 15, &shown);
    EXPECT_EQ(shown, 0x0000FFu);
    RenderPaper(paper);
    EXPECT_TRUE(IsRectEmpty(&paper.dirty));
    Morvane::GetPixel(frame, 15, 15, &shown);
    EXPECT_EQ(shown, 0xFFFFFFu);
    Morvane::StandinDestroyWindowSurface(window);
}

}  // namespace
}  // namespace draw_test
