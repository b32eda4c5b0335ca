// Flood fill: the 4-connected area, its rectangle, and a model comparison.
#include <deque>

#include "test_support.h"

using namespace morvane_test;

namespace {

// Checks flood fill on small areas with known answers, then on noise against an independent fill.
// Fill hands the fields of a Rect to FloodFill as its outputs; they start at -1, which a
// successful fill never writes, so an untouched Rect reveals a refused call. ModelFill works on a
// copy of the pixels, which has to be taken before the surface itself is filled.
struct Rect {
    int32_t l = -1, t = -1, r = -1, b = -1;
};

int32_t Fill(TestSurface& s, int32_t x, int32_t y, Colour colour, Rect& rect) {
    return Morvane::FloodFill(s, x, y, &rect.l, &rect.t, &rect.r, &rect.b, colour, 0, 0, 0, 0, 0);
}

TEST(FloodFill, FillsTheInsideOfAnOutlineAndReportsItsRectangle) {
    for (int32_t depth : kDepths) {
        SCOPED_TRACE(depth);
        TestSurface s(12, 10, depth);
        Morvane::FillSurface(s, 0xFFFFFF);
        Morvane::DrawRectangle(s, 2, 1, 9, 8, 1, 0x000000);  // outline x 2..8, y 1..7
        Rect rect;
        // The inside is x 3 to 7 and y 2 to 6; right and bottom are reported one past the last
        // pixel, hence 8 and 7.
        ASSERT_NE(Fill(s, 5, 4, 0x0000FF, rect), 0);
        EXPECT_EQ(rect.l, 3);
        EXPECT_EQ(rect.t, 2);
        EXPECT_EQ(rect.r, 8);
        EXPECT_EQ(rect.b, 7);
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 12; ++x) {
                const bool inside = x >= 3 && x < 8 && y >= 2 && y < 7;
                const bool border = !inside && x >= 2 && x <= 8 && y >= 1 && y <= 7;
                ASSERT_EQ(s.At(x, y), Representable(depth, inside   ? 0x0000FF
                                                           : border ? 0x000000
                                                                    : 0xFFFFFF))
                    << x << "," << y;
            }
    }
}

TEST(FloodFill, DiagonalNeighboursAreNotConnected) {
    TestSurface s(3, 3, 24);
    Morvane::FillSurface(s, 0xFFFFFF);
    // These two pixels cut off the corner, so the area is a single pixel and its rectangle is 0,
    // 0, 1, 1.
    s.Set(1, 0, 0);
    s.Set(0, 1, 0);  // (0, 0) touches (1, 1) only diagonally
    Rect rect;
    ASSERT_NE(Fill(s, 0, 0, 0x00FF00, rect), 0);
    EXPECT_EQ(s.At(0, 0), 0x00FF00u);
    EXPECT_EQ(s.At(1, 1), 0xFFFFFFu);
    EXPECT_EQ(rect.l, 0);
    EXPECT_EQ(rect.t, 0);
    EXPECT_EQ(rect.r, 1);
    EXPECT_EQ(rect.b, 1);
}

TEST(FloodFill, NothingOutsideOrWhenTheAreaHasTheColourAlready) {
    TestSurface s(4, 4, 32);
    Morvane::FillSurface(s, 0x123456);
    Rect rect;
    // Each point lies one step beyond a different side of the 4 x 4 surface.
    for (auto p : {std::make_pair(-1, 0), std::make_pair(0, -1), std::make_pair(4, 0), std::make_pair(0, 4)})
        EXPECT_EQ(Fill(s, p.first, p.second, 0xFF, rect), 0);
    EXPECT_EQ(Fill(s, 1, 1, 0x123456, rect), 0);
    // None of the five refused calls so far may have written to the rectangle.
    EXPECT_EQ(rect.l, -1);
    TestSurface none;
    EXPECT_EQ(Fill(none, 0, 0, 0xFF, rect), 0);
    // The rectangle is optional: with four null pointers the fill still happens and returns 1.
    EXPECT_EQ(Morvane::FloodFill(s, 1, 1, nullptr, nullptr, nullptr, nullptr, 0xFF, 0, 0, 0, 0, 0), 1);
}

TEST(FloodFill, ComparesExactlyAtTrueColour) {
    TestSurface s(3, 1, 24);
    s.Set(0, 0, 0x808080);
    // One step apart in one channel is enough to stop the fill, and the equal pixel behind it
    // stays unreached.
    s.Set(1, 0, 0x808081);
    s.Set(2, 0, 0x808080);
    Rect rect;
    ASSERT_NE(Fill(s, 0, 0, 0, rect), 0);
    EXPECT_EQ(s.At(1, 0), 0x808081u);
    EXPECT_EQ(s.At(2, 0), 0x808080u);
    EXPECT_EQ(rect.r, 1);
}

// A breadth-first fill over a plain array: the reference.
void ModelFill(std::vector<Colour>& pixels, int32_t w, int32_t h, int32_t x, int32_t y, Colour colour) {
    const Colour target = pixels[y * w + x];
    std::deque<std::pair<int32_t, int32_t>> queue{{x, y}};
    pixels[y * w + x] = colour;
    while (!queue.empty()) {
        const auto p = queue.front();
        queue.pop_front();
        const int32_t dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const int32_t nx = p.first + dx[k], ny = p.second + dy[k];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || pixels[ny * w + nx] != target) continue;
            pixels[ny * w + nx] = colour;
            queue.push_back({nx, ny});
        }
    }
}

TEST(FloodFill, MatchesABreadthFirstModelOnNoise) {
    const int32_t w = 41, h = 29;
    // Fixed, so each run repeats the same noise, and carried across rounds and depths, so the
    // patterns differ from one another.
    uint32_t seed = 12345;
    for (int32_t depth : {8, 16, 24, 32})
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << " round " << round);
            TestSurface s(w, h, depth);
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x) {
                    // Unsigned arithmetic wraps by definition. The next line uses the upper bits,
                    // because the low bits of such a generator repeat after short periods.
                    seed = seed * 1103515245 + 12345;
                    s.Set(x, y, ((seed >> 16) % 100) < 45 ? 0x000000 : 0xFFFFFF);
                }
            std::vector<Colour> model = s.Pixels();
            // The remainders keep the start on the surface: round 5 gives (35, 25).
            const int32_t x = (round * 7) % w, y = (round * 5) % h;
            ModelFill(model, w, h, x, y, 0x0000FF);
            const Colour fill = Representable(depth, 0x0000FF);
            // The noise is black and white, so 0x0000FF in the model can only come from the fill;
            // it is then turned into what this depth can hold.
            for (Colour& c : model) c = c == 0x0000FF ? fill : c;
            Rect rect;
            ASSERT_NE(Fill(s, x, y, 0x0000FF, rect), 0);
            EXPECT_EQ(s.Pixels(), model);
            // Starts inside out, so the first filled pixel sets all four sides.
            Rect expected{w, h, 0, 0};
            for (int32_t py = 0; py < h; ++py)
                for (int32_t px = 0; px < w; ++px)
                    if (model[py * w + px] == fill) {
                        expected.l = std::min(expected.l, px);
                        expected.t = std::min(expected.t, py);
                        expected.r = std::max(expected.r, px + 1);
                        expected.b = std::max(expected.b, py + 1);
                    }
            EXPECT_EQ(rect.l, expected.l);
            EXPECT_EQ(rect.t, expected.t);
            EXPECT_EQ(rect.r, expected.r);
            EXPECT_EQ(rect.b, expected.b);
        }
}

TEST(FloodFill, ASpiralNeedsNoRecursion) {
    // Odd, so walls stand at 1, 3 up to 999 and columns 0 and 1000 stay open. With 501 open
    // columns and 500 gaps, the path is 502001 pixels long.
    const int32_t size = 1001;
    TestSurface s(size, size, 24);
    Morvane::FillSurface(s, 0xFFFFFF);
    // walls every other column, open alternately at the top and the bottom: one long snake
    for (int32_t x = 1; x < size; x += 2)
        Morvane::DrawLine(s, x, (x / 2) % 2 ? 1 : 0, x, (x / 2) % 2 ? size - 1 : size - 2, 1, 0x000000);
    Rect rect;
    ASSERT_NE(Fill(s, 0, 0, 0x00FF00, rect), 0);
    // The far end of the snake: the wall at 999 is open at the top, so this corner is reached
    // last.
    EXPECT_EQ(s.At(size - 1, size - 1), 0x00FF00u);
    EXPECT_EQ(rect.r, size);
    EXPECT_EQ(rect.b, size);
}

}  // namespace
