// Drawing through GDI: which pixels each figure covers, in which colour.
#include <functional>

#include "test_support.h"

using namespace morvane_test;

namespace {

// The 24 and 32-bit tests compare pixels with these values directly; the tests that loop over
// kDepths pass them through Representable first, since a lower depth may hold only a nearby
// colour.
const Colour kPaper = 0x00FFFFFF;
const Colour kFill = 0x000000FF;
const Colour kOutline = 0x00FF0000;

// Half-open like GDI's rectangles: column r and row b are outside, and a box with r <= l or b <= t
// contains nothing.
struct Box {
    int32_t l, t, r, b;
    bool Contains(int32_t x, int32_t y) const { return x >= l && x < r && y >= t && y < b; }
};

TEST(Draw, FillRectangleWithoutOutlineCoversLeftTopToRightBottomExclusive) {
    for (int32_t depth : kDepths) {
        SCOPED_TRACE(depth);
        TestSurface s(12, 12, depth);
        Morvane::FillSurface(s, kPaper);
        // Thickness 0 makes FilledPen substitute a 1-pixel edge in the fill colour, so x 2 to 7
        // and y 3 to 9 must all be kFill; the outline argument 0 would show as a differently
        // coloured edge if it were used.
        Morvane::FillRectangle(s, 2, 3, 8, 10, kFill, 0, 0, 1);
        const Box box{2, 3, 8, 10};
        for (int32_t y = 0; y < 12; ++y)
            for (int32_t x = 0; x < 12; ++x)
                ASSERT_EQ(s.At(x, y), Representable(depth, box.Contains(x, y) ? kFill : kPaper)) << x << "," << y;
    }
}

TEST(Draw, FillRectangleOutlineIsInsideTheRectangle) {
    for (int32_t thickness : {1, 2, 3}) {
        SCOPED_TRACE(thickness);
        TestSurface s(14, 14, 24);
        Morvane::FillSurface(s, kPaper);
        Morvane::FillRectangle(s, 2, 2, 12, 11, kFill, thickness, kOutline, 1);
        // The outline takes `thickness` pixels off each side: with 3 the fill shrinks to x 5 to 8
        // and y 5 to 7, while the outer edge stays where it was.
        const Box outer{2, 2, 12, 11}, inner{2 + thickness, 2 + thickness, 12 - thickness, 11 - thickness};
        for (int32_t y = 0; y < 14; ++y)
            for (int32_t x = 0; x < 14; ++x) {
                // The inner box is asked first because the outer one contains it too.
                const Colour expected = inner.Contains(x, y) ? kFill : outer.Contains(x, y) ? kOutline : kPaper;
                ASSERT_EQ(s.At(x, y), expected) << x << "," << y;
            }
    }
}

TEST(Draw, DrawRectangleIsOutlineOnly) {
    TestSurface s(10, 10, 32);
    Morvane::FillSurface(s, kPaper);
    Morvane::DrawRectangle(s, 1, 1, 9, 8, 1, kOutline);
    const Box outer{1, 1, 9, 8}, inner{2, 2, 8, 7};
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 10; ++x)
            ASSERT_EQ(s.At(x, y), outer.Contains(x, y) && !inner.Contains(x, y) ? kOutline : kPaper) << x << "," << y;
    // The pixel checked next lies outside the earlier outline, so it is still paper unless this
    // call draws.
    Morvane::DrawRectangle(s, 0, 0, 10, 10, 0, 0);  // thickness 0: nothing
    EXPECT_EQ(s.At(0, 0), kPaper);
}

TEST(Draw, LinesIncludeBothEndPoints) {
    TestSurface s(10, 5, 24);
    Morvane::FillSurface(s, kPaper);
    // LineTo stops at x = 5; the pixel at x = 6 comes from the SetPixelV that DrawLine adds for
    // thickness 1.
    Morvane::DrawLine(s, 2, 1, 6, 1, 1, kOutline);
    for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(s.At(x, 1), x >= 2 && x <= 6 ? kOutline : kPaper) << x;
    // Drawn upwards, so the added end point is the top pixel, y = 2.
    Morvane::DrawLine(s, 8, 4, 8, 2, 1, kFill);
    for (int32_t y = 0; y < 5; ++y) EXPECT_EQ(s.At(8, y), y >= 2 ? kFill : kPaper) << y;
    // LineTo covers nothing when start and end coincide; the point appears only through that added
    // pixel.
    Morvane::DrawLine(s, 0, 0, 0, 0, 1, kFill);  // a single point
    EXPECT_EQ(s.At(0, 0), kFill);
}

TEST(Draw, ThickLinesAreCentredOnTheirPath) {
    TestSurface s(20, 9, 24);
    Morvane::FillSurface(s, kPaper);
    // Three pixels centred on y = 4 are rows 3 to 5. Column 10 is read because it is well away
    // from the round ends at x = 4 and 15.
    Morvane::DrawLine(s, 4, 4, 15, 4, 3, kOutline);
    for (int32_t y = 0; y < 9; ++y) EXPECT_EQ(s.At(10, y), y >= 3 && y <= 5 ? kOutline : kPaper) << y;
}

// A pen thicker than 65535 pixels draws as one of 65535, at once: the
// round end of a pen 100000000 thick took Wine minutes, and the thickest
// pens came out with holes.
TEST(Draw, PensBeyondTheThickestDrawAsTheThickest) {
    TestSurface s(20, 9, 24);
    // The first value is the limit itself and the others must be cut down to it; 0x7FFFFFFF is the
    // greatest thickness the parameter can hold.
    for (const int32_t thickness : {65535, 100000000, 0x3FFFFFFF, 0x7FFFFFFF}) {
        Morvane::FillSurface(s, kPaper);
        Morvane::DrawLine(s, 4, 4, 5, 4, thickness, kOutline);
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(s.At(x, y), kOutline) << thickness << ": " << x << "," << y;
        // Far enough away, even the thickest pen leaves the surface alone.
        Morvane::FillSurface(s, kPaper);
        // A 65535-pixel pen reaches about 32767 pixels to either side, short of the 40000 here.
        // Uncapped, 100000000 would reach 50 million and cover the surface, so this shows that the
        // cap is applied.
        Morvane::DrawLine(s, 4, -40000, 5, -40000, thickness, kOutline);
        EXPECT_EQ(s.At(4, 8), kPaper) << thickness;
    }
}

TEST(Draw, EllipsesFillTheirInsideAndLeaveTheCorners) {
    for (int32_t depth : kDepths) {
        SCOPED_TRACE(depth);
        TestSurface s(20, 20, depth);
        Morvane::FillSurface(s, kPaper);
        // The ellipse spans x 2 to 17 and y 2 to 13 around (10, 8), so the probes below take its
        // centre, its topmost and leftmost points, a corner of its rectangle and the first row
        // past it.
        Morvane::FillEllipse(s, 2, 2, 18, 14, kFill, 2, kOutline, 1);
        EXPECT_EQ(s.At(10, 8), Representable(depth, kFill));
        EXPECT_EQ(s.At(10, 2), Representable(depth, kOutline));  // top of the outline
        EXPECT_EQ(s.At(2, 8), Representable(depth, kOutline));   // left of the outline
        EXPECT_EQ(s.At(3, 3), Representable(depth, kPaper));     // a corner stays
        EXPECT_EQ(s.At(10, 14), Representable(depth, kPaper));   // bottom is exclusive
        // This larger ellipse is drawn over the filled one with a null brush, so the centre must
        // keep the earlier fill.
        Morvane::DrawEllipse(s, 0, 0, 20, 20, 1, kOutline);
        EXPECT_EQ(s.At(10, 0), Representable(depth, kOutline));
        EXPECT_EQ(s.At(10, 8), Representable(depth, kFill));  // outline only
    }
}

TEST(Draw, FilledEllipseWithoutOutlineHasTheSameFootprint) {
    TestSurface a(20, 20, 24), b(20, 20, 24);
    Morvane::FillSurface(a, kPaper);
    Morvane::FillSurface(b, kPaper);
    Morvane::FillEllipse(a, 2, 3, 17, 15, kFill, 0, 0, 1);
    Morvane::FillEllipse(b, 2, 3, 17, 15, kFill, 1, kOutline, 1);
    // Only paper against not paper is compared, because the edge is kFill in one surface and
    // kOutline in the other.
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(a.At(x, y) == kPaper, b.At(x, y) == kPaper) << x << "," << y;
}

TEST(Draw, PolygonsAreClosed) {
    // The long side runs along x + y = 19: (6, 6) is inside it and (15, 15) beyond it. The edge
    // from (2, 17) back to (2, 2) is not listed as a point pair and exists only if the figure is
    // closed.
    const POINT triangle[] = {{2, 2}, {17, 2}, {2, 17}};
    TestSurface s(20, 20, 24);
    Morvane::FillSurface(s, kPaper);
    Morvane::DrawPolygon(s, triangle, 3, 1, kOutline);
    EXPECT_EQ(s.At(8, 2), kOutline);  // first edge
    EXPECT_EQ(s.At(2, 8), kOutline);  // closing edge
    EXPECT_EQ(s.At(6, 6), kPaper);    // outline only
    Morvane::FillPolygon(s, triangle, 3, kFill, 0, 0, 1);
    EXPECT_EQ(s.At(6, 6), kFill);
    EXPECT_EQ(s.At(15, 15), kPaper);
    Morvane::FillPolygon(s, triangle, 3, kFill, 2, kOutline, 1);
    EXPECT_EQ(s.At(6, 6), kFill);
    EXPECT_EQ(s.At(8, 2), kOutline);
    // A null array and a single point must both return before GDI is called; reaching the end of
    // the test is the check.
    Morvane::DrawPolygon(s, nullptr, 3, 1, kOutline);
    Morvane::FillPolygon(s, triangle, 1, kFill, 0, 0, 1);
}

TEST(Draw, FiguresOutsideTheSurfaceAreClipped) {
    TestSurface s(6, 6, 24);
    Morvane::FillSurface(s, kPaper);
    // Only columns 0 to 2 fall on the surface, as the right edge 3 is exclusive.
    Morvane::FillRectangle(s, -100, -100, 3, 100, kFill, 0, 0, 1);
    EXPECT_EQ(s.At(0, 0), kFill);
    EXPECT_EQ(s.At(2, 5), kFill);
    EXPECT_EQ(s.At(3, 0), kPaper);
    Morvane::DrawLine(s, -50, 4, 50, 4, 1, kOutline);
    EXPECT_EQ(s.At(5, 4), kOutline);
}

// Coordinates beyond 27 bits: nothing drawn, and at once.
TEST(Draw, EllipsesBeyondTheCoordinateRangeDrawNothing) {
    TestSurface s(6, 6, 24);
    Morvane::FillSurface(s, kPaper);
    // One coordinate past the limit of 134217727 is enough to reject the figure; 0x22222222 is
    // 572662306.
    Morvane::DrawEllipse(s, 0, 0, 0x22222222, 65536, 1, kOutline);
    // Clamping alone would not do here: an ellipse from -32768 to 3 would still put its right tip
    // on the surface, so the range check has to come first.
    Morvane::FillEllipse(s, -0x7FFFFFFF, 0, 3, 3, kFill, 1, kOutline, 1);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(s.At(x, y), kPaper) << x << "," << y;
}

// Ellipses and polygons past 16 bits are clamped to that range before GDI
// traces them: they keep the pixels they cover on the Surface (which lies
// well inside it), and come back at once.
TEST(Draw, FiguresPastSixteenBitsAreClampedBeforeGdiSeesThem) {
    const POINT wedge[] = {{0, 0}, {0x7FFFFFFF, 1}, {0x7FFFFFFF, 0x7FFFFFFF}, {0, 4}};
    // After clamping, the first ellipse ends at (32767, 32767) and the surface lies in the empty
    // corner of its rectangle. The second is centred near x = 0 and spans rows -2 to 5 there,
    // which covers rows 0 to 3.
    const struct {
        const char* name;
        std::function<void(Surface*)> draw;
        bool filled;  // the whole 10 x 4 Surface covered, else untouched
    } cases[] = {
        {"an ellipse to (6710886, 41777)",
         [](Surface* s) { Morvane::FillEllipse(s, 0, 0, 6710886, 41777, kFill, 1, kFill, 1); }, false},
        {"an ellipse reaching across",
         [](Surface* s) { Morvane::FillEllipse(s, -40000, -2, 40000, 6, kFill, 1, kFill, 1); }, true},
        {"a polygon reaching across", [&](Surface* s) { Morvane::FillPolygon(s, wedge, 4, kFill, 1, kFill, 1); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface s(10, 4, 24);
        Morvane::FillSurface(s, kPaper);
        const DWORD start = GetTickCount();
        c.draw(s);
        // The unsigned difference stays right even if the tick count wraps round to 0 between the
        // two readings.
        EXPECT_LT(GetTickCount() - start, 1000u);
        // Column 0, where the wedge's closing edge runs, is left out of the comparison.
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 1; x < 10; ++x) EXPECT_EQ(s.At(x, y), c.filled ? kFill : kPaper) << x << "," << y;
    }
}

TEST(Draw, TheSurfaceDcDrawsIntoThePixels) {
    TestSurface s(4, 4, 32);
    HDC dc = Morvane::StandinSurfaceDC(s);
    ASSERT_NE(dc, nullptr);
    // Plain GDI writes through the DC and At reads the pixel back, so both must reach the same
    // memory and agree on the order of red, green and blue.
    SetPixelV(dc, 1, 2, RGB(10, 20, 30));
    EXPECT_EQ(s.At(1, 2), Rgb(10, 20, 30));
    // A surface built without a size has no DC to give, and the answer must be null.
    TestSurface none;
    EXPECT_EQ(Morvane::StandinSurfaceDC(none), nullptr);
}

}  // namespace
