// Window Surfaces, update rectangles, painting, and the prototypes.
#include "test_support.h"

using namespace morvane_test;

namespace {

// The STATIC class is registered by Windows itself, so no window class is set up here. The window
// starts hidden, and WS_POPUP gives it no border, so its client area is the full 64 x 48. The
// caller destroys it.
HWND MakeWindow() {
    return CreateWindowExA(0, "STATIC", "morvane", WS_POPUP, 0, 0, 64, 48, nullptr, nullptr, GetModuleHandleA(nullptr),
                           nullptr);
}

TEST(WindowSurface, IdsFindTheSurfaceAndTheWindow) {
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    const uint32_t first = Morvane::StandinCreateWindowSurface(window, 64, 48, 24);
    const uint32_t second = Morvane::StandinCreateWindowSurface(window, 8, 8, 16);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    Surface* s = Morvane::GetWindowSurface(first, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Morvane::GetSurfaceWidth(s), 64);
    EXPECT_EQ(Morvane::GetSurfaceHeight(s), 48);
    EXPECT_EQ(Morvane::GetSurfaceDepth(s), 24);
    EXPECT_EQ(Morvane::GetSurfaceDepth(Morvane::GetWindowSurface(second, 0)), 16);
    EXPECT_EQ(Morvane::GetWindowHandle(first), window);
    // Creation returns 0 for a refusal and ids count up from 1, so 0 can never name an entry.
    EXPECT_EQ(Morvane::GetWindowSurface(0, 0), nullptr);
    EXPECT_EQ(Morvane::GetWindowSurface(0xFFFF, 0), nullptr);
    EXPECT_EQ(Morvane::GetWindowHandle(0xFFFF), nullptr);
    Morvane::StandinDestroyWindowSurface(second);
    // Destroying one id erases that entry alone: the first Surface, made for the same window, must
    // still be found below.
    EXPECT_EQ(Morvane::GetWindowSurface(second, 0), nullptr);
    Morvane::StandinDestroyWindowSurface(second);  // twice is harmless
    EXPECT_NE(Morvane::GetWindowSurface(first, 0), nullptr);
    Morvane::StandinDestroyWindowSurface(first);
    // A zero width and a depth of 12 bits are both refused before an id is taken, so nothing is
    // left to destroy.
    EXPECT_EQ(Morvane::StandinCreateWindowSurface(window, 0, 10, 24), 0u);
    EXPECT_EQ(Morvane::StandinCreateWindowSurface(window, 10, 10, 12), 0u);
    DestroyWindow(window);
}

TEST(WindowSurface, AddUpdateRectInvalidatesThatRectangle) {
    HWND window = MakeWindow();
    // A hidden window gathers no update region, so it is shown first. UpdateWindow and
    // ValidateRect then clear what showing it left pending, or the EXPECT_FALSE below could see
    // that instead.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    ValidateRect(window, nullptr);
    const uint32_t id = Morvane::StandinCreateWindowSurface(window, 64, 48, 32);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
    const RECT rect = {5, 6, 20, 30};
    Morvane::AddUpdateRect(id, &rect);
    // The rectangle lies inside the 64 x 48 client area, so it comes back unclipped.
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.left, 5);
    EXPECT_EQ(update.top, 6);
    EXPECT_EQ(update.right, 20);
    EXPECT_EQ(update.bottom, 30);
    Morvane::AddUpdateRect(0xFFFF, &rect);  // unknown id: nothing
    Morvane::StandinDestroyWindowSurface(id);
    DestroyWindow(window);
}

TEST(WindowSurface, PaintCopiesTheSurfaceOntoTheDc) {
    HWND window = MakeWindow();
    const uint32_t id = Morvane::StandinCreateWindowSurface(window, 6, 4, 16);
    Surface* s = Morvane::GetWindowSurface(id, 0);
    Morvane::FillSurface(s, 0x0000FF);
    // (5, 3) is the last column and row of 6 x 4, so a copy one short either way fails.
    // Full-strength red and green survive 16-bit pixels unchanged.
    Morvane::SetPixel(s, 5, 3, 0x00FF00);
    TestSurface target(6, 4, 24);
    Morvane::StandinPaintWindow(id, Morvane::StandinSurfaceDC(target));
    EXPECT_EQ(target.At(0, 0), 0x0000FFu);
    EXPECT_EQ(target.At(5, 3), 0x00FF00u);
    Morvane::StandinDestroyWindowSurface(id);
    DestroyWindow(window);
}

TEST(PrototypeSurface, OneSmallSurfacePerKnownDepth) {
    for (int32_t depth : kDepths) {
        Surface* first = nullptr;
        Surface* again = nullptr;
        ASSERT_NE(Morvane::GetPrototypeSurface(&first, depth, 1, 0), 0) << depth;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Morvane::GetSurfaceDepth(first), depth);
        EXPECT_EQ(Morvane::GetSurfaceWidth(first), 1);
        EXPECT_EQ(Morvane::GetSurfaceHeight(first), 1);
        // The third argument differs from the first request on purpose: it must not select another
        // Surface.
        Morvane::GetPrototypeSurface(&again, depth, 0, 0);
        EXPECT_EQ(again, first);
    }
    for (int32_t depth : {0, 1, 4, 12, 48, -24}) {
        // A non-null start value shows that the refusal itself writes nullptr to out.
        Surface* out = reinterpret_cast<Surface*>(1);
        EXPECT_EQ(Morvane::GetPrototypeSurface(&out, depth, 0, 0), 0) << depth;
        EXPECT_EQ(out, nullptr);
    }
}

}  // namespace
