// Nearest-neighbour stretches: the pixel rule, clipping, modes and effect.
#include "test_support.h"

using namespace morvane_test;

namespace {

// Destination pixel (x, y) of the rectangle takes source (sx + i * sw / dw, sy + j * sh / dh).
void ExpectStretchModel(TestSurface& d, TestSurface& s, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx,
                        int32_t sy, int32_t sw, int32_t sh) {
    // Visits the whole destination, not just the rectangle, so that a write outside it shows as a
    // pixel that lost kMarker. Unless the rectangle covers all of d, the caller must fill d with
    // kMarker before the stretch.
    for (int32_t y = 0; y < d.Height(); ++y)
        for (int32_t x = 0; x < d.Width(); ++x) {
            const int64_t i = x - dx, j = y - dy;
            Colour expected = kMarker;
            // The sign of i and j has to be tested before the division, which truncates toward
            // zero: i = -1 with sw = 5 and dw = 9 would give 0 and pass for the first source
            // column.
            if (i >= 0 && j >= 0 && i < dw && j < dh && dw > 0 && dh > 0 && sw > 0 && sh > 0) {
                // The ratio counts from the unclipped corner. With dx = -3, dw = 9 and sw = 5, the
                // column x = 0 has i = 3 and takes source column 3 * 5 / 9 = 1, not 0.
                const int64_t px = sx + i * sw / dw, py = sy + j * sh / dh;
                // A position outside the source leaves the destination alone. With sx = -2, sw = 8
                // and dw = 7 the first three columns map to -2, -1 and 0, so the marker stays in
                // two of them.
                if (px >= 0 && py >= 0 && px < s.Width() && py < s.Height())
                    expected = s.At(static_cast<int32_t>(px), static_cast<int32_t>(py));
            }
            ASSERT_EQ(d.At(x, y), expected) << "at " << x << "," << y;
        }
}

TEST(Stretch, DoublingRepeatsEveryPixel) {
    TestSurface s(2, 2, 24), d(4, 4, 24);
    PaintDistinct(s);
    Morvane::StretchBlit(s, d, 0, 0, 4, 4, BlitOpaque, EffectNone, 0);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(d.At(x, y), Distinct(x / 2, y / 2));
}

TEST(Stretch, ColumnsFollowTheTruncatingRule) {
    // 3 -> 5 columns: i * 3 / 5 = 0, 0, 1, 1, 2; 5 -> 2: 0, 2
    TestSurface s(3, 1, 32), d(5, 1, 24);
    PaintDistinct(s);
    Morvane::StretchBlit(s, d, 0, 0, 5, 1, BlitOpaque, EffectNone, 0);
    const int32_t columns[] = {0, 0, 1, 1, 2};
    for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(d.At(x, 0), Distinct(columns[x], 0));
    TestSurface shrunk(2, 1, 24);
    // d now holds the source columns 0, 0, 1, 1, 2. Shrinking it picks its columns 0 and 2, which
    // are source columns 0 and 1.
    Morvane::StretchTo(d, shrunk);
    EXPECT_EQ(shrunk.At(0, 0), Distinct(0, 0));
    EXPECT_EQ(shrunk.At(1, 0), Distinct(1, 0));
}

TEST(Stretch, RectanglesPartlyOutsideBothSurfacesMatchTheModel) {
    const struct {
        int32_t dx, dy, dw, dh, sx, sy, sw, sh;
    } cases[] = {
        {0, 0, 9, 7, 0, 0, 5, 4},     {-3, -2, 9, 7, 0, 0, 5, 4}, {4, 3, 9, 7, 0, 0, 5, 4},
        {1, 1, 3, 3, 1, 1, 3, 3},     {0, 0, 7, 7, -2, -2, 8, 8}, {2, 2, 5, 5, 3, 2, 4, 4},
        {-10, -10, 5, 5, 0, 0, 5, 4}, {10, 0, 5, 5, 0, 0, 5, 4},  {0, 0, 8, 6, 6, 0, 2, 2},
        {0, 0, 0, 6, 0, 0, 2, 2},     {0, 0, 3, 3, 0, 0, 0, 2},   {-1, -1, 100000, 100000, 0, 0, 5, 4},
        {0, 0, 8, 6, 0, 0, 1, 1},     {2, 1, 2, 3, 0, 0, 5, 4},
    };
    for (int32_t depth : {16, 24, 32})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "depth " << depth << " dest " << c.dx << "," << c.dy << " " << c.dw << "x" << c.dh
                         << " source " << c.sx << "," << c.sy << " " << c.sw << "x" << c.sh);
            TestSurface s(5, 4, depth), d(8, 6, 24);
            PaintDistinct(s);
            Morvane::FillSurface(d, kMarker);
            // Empty and fully outside rectangles must succeed too: the result is non-zero although
            // no pixel changes.
            EXPECT_NE(Morvane::StretchBlitRect(s, d, c.dx, c.dy, c.dw, c.dh, c.sx, c.sy, c.sw, c.sh, BlitOpaque,
                                               EffectNone, 0),
                      0);
            ExpectStretchModel(d, s, c.dx, c.dy, c.dw, c.dh, c.sx, c.sy, c.sw, c.sh);
        }
}

TEST(Stretch, StretchToFillsTheWholeDestinationOpaquely) {
    TestSurface s(3, 2, 24), d(7, 5, 32);
    PaintDistinct(s);
    // Black is the colour a transparent stretch would skip, so this pixel shows that StretchTo is
    // opaque.
    s.Set(0, 0, 0);
    Morvane::FillSurface(d, kMarker);
    EXPECT_NE(Morvane::StretchTo(s, d), 0);
    ExpectStretchModel(d, s, 0, 0, 7, 5, 0, 0, 3, 2);
    EXPECT_EQ(d.At(0, 0), 0u);
}

TEST(Stretch, TransparentModeAndEffectApply) {
    TestSurface s(2, 1, 24), d(4, 1, 24);
    s.Set(0, 0, 0x000000);
    s.Set(1, 0, 0x808080);
    Morvane::FillSurface(d, 0x404040);
    // Black columns are skipped before mixing; mixed, they would turn 0x202020. At 64 the grey
    // lands halfway: (0x80 + 0x40) / 2 = 0x60.
    Morvane::StretchBlit(s, d, 0, 0, 4, 1, BlitTransparent, EffectSemiTransparent, 64);
    EXPECT_EQ(d.At(0, 0), 0x404040u);
    EXPECT_EQ(d.At(1, 0), 0x404040u);
    EXPECT_EQ(d.At(2, 0), 0x606060u);
    EXPECT_EQ(d.At(3, 0), 0x606060u);
}

TEST(Stretch, OntoItselfReadsTheOriginalPixels) {
    TestSurface s(4, 4, 24), original(4, 4, 24);
    PaintDistinct(s);
    PaintDistinct(original);
    // Source and destination overlap: column 1 is overwritten with column 0, yet columns 2 and 3
    // still need its old value.
    Morvane::StretchBlitRect(s, s, 0, 0, 4, 4, 0, 0, 2, 2, BlitOpaque, EffectNone, 0);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(s.At(x, y), original.At(x / 2, y / 2));
}

}  // namespace
