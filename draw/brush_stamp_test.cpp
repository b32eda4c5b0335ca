// The stamp engine: masks as loaded, the walk and its spacing, clipping and
// the two mixing rules.
#include "brush_stamp.h"

#include <gtest/gtest.h>

#include <vector>

#include "plugin_module.h"
#include "test_surface.h"

namespace {

// Every call asks the host library for its own prototype, which the tests never free. The pointer
// stays null if the call fails, and nothing here checks that.
Surface* Prototype(int bits = 24) {
    Surface* prototype = nullptr;
    Morvane::GetPrototypeSurface(&prototype, bits, 0, 0);
    return prototype;
}

// A destination, a coverage and one stamp loaded as the drawing context
// loads them.
struct StampBench {
    // Sets up in the order the stamp needs: the mask first, then the spacing, which is a
    // percentage of the mask's size. The coverage gets the same 40 x 30 as the destination, so
    // both share one set of pixel coordinates. Colour 255 is pure red, because red is the low
    // byte.
    explicit StampBench(int32_t maskId = 101, StampRule rule = StampRule::Covered, int destinationBits = 24)
        : stamp(coverage, rule, kFullOpacity) {
        stamp.LoadMask(PluginModule(), maskId, Prototype());
        stamp.SetSpacing(25);
        stamp.SetColour(255);
        destination.Create(40, 30, destinationBits);
        Morvane::FillSurface(destination.get(), 0);
        GrowStrokeCoverage(coverage, 40, 30, Prototype());
        stamp.stampLog = &log;
    }
    // The blank substitute flag is passed on every call. With the default of 0 the substitute
    // equals blank paper itself, so mixing starts from black unless a test passes another colour.
    void Line(int x1, int y1, int x2, int y2, Colour blank = 0) {
        stamp.StampLine(x1, y1, x2, y2, destination.get(), kStampUseBlankSubstitute, blank);
    }
    Colour Pixel(int x, int y) { return destination.At(x, y); }
    // Declared before the stamp, which keeps a reference to it: members are destroyed in reverse
    // order, so the stamp can still let go of its hold on a living coverage.
    StrokeCoverage coverage;
    BrushStamp stamp;
    test_support::TestSurface destination;
    std::vector<POINT> log;
};

// POINT has no equality operator, so the log is turned into pairs that EXPECT_EQ can compare and
// print.
std::vector<std::pair<int, int>> Positions(const std::vector<POINT>& log) {
    std::vector<std::pair<int, int>> positions;
    for (const POINT& p : log) positions.push_back({p.x, p.y});
    return positions;
}

TEST(BrushStampMask, BrushMaskHasTheStampOpacities) {
    StampBench bench;
    // A picture of the expected mask: '.' is outside (-1), '#' is full opacity (128) and 's' is a
    // soft pixel (103). Half the red component is taken off 128, so a red of 50 gives 128 - 25 =
    // 103.
    const char* rows[6] = {"..##..", ".####.", "######", "s#####", ".s###.", "..s#.."};
    ASSERT_EQ(bench.stamp.Width(), 6);
    ASSERT_EQ(bench.stamp.Height(), 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const int expected = rows[y][x] == '.' ? -1 : rows[y][x] == 's' ? 103 : 128;
            EXPECT_EQ(bench.stamp.MaskLevel(x, y), expected) << x << "," << y;
        }
    // The box is not centred on the stamped point: it runs from -2 up to, but not including, -2 +
    // 6 = 4. A stamp at 10 therefore covers 8 to 13.
    EXPECT_EQ(bench.stamp.ExtentTopLeft().x, -2);
    EXPECT_EQ(bench.stamp.ExtentBottomRight().y, 4);
    // A quarter of 6 is 1.5, and the step expected for it is 2. The walk cases below count on that
    // step.
    EXPECT_EQ(bench.stamp.SpacingX(), 2);
}

TEST(BrushStampMask, EraserMaskIsARoundedSquare) {
    StampBench bench(102, StampRule::Plain);
    ASSERT_EQ(bench.stamp.Width(), 16);
    EXPECT_EQ(bench.stamp.ExtentTopLeft().x, -7);
    EXPECT_EQ(bench.stamp.ExtentBottomRight().x, 9);
    EXPECT_EQ(bench.stamp.SpacingY(), 4);
    int outside = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int level = bench.stamp.MaskLevel(x, y);
            EXPECT_TRUE(level == -1 || level == 128);
            outside += level == -1;
        }
    // The tally is 2 outer rows x 2 corners x 3 pixels = 12, plus 4 rows x 2 sides x 1 pixel = 8.
    EXPECT_EQ(outside, 20);  // 3 per corner on the outer rows, 1 per corner on four more rows
    EXPECT_EQ(bench.stamp.MaskLevel(2, 0), -1);
    EXPECT_EQ(bench.stamp.MaskLevel(3, 0), 128);
    EXPECT_EQ(bench.stamp.MaskLevel(0, 2), -1);
    EXPECT_EQ(bench.stamp.MaskLevel(0, 3), 128);
}

TEST(BrushStampMask, NoMaskMakesAnEmptyStamp) {
    StampBench bench;
    // The bench has already loaded the brush mask, so this also checks that resource 0 drops an
    // earlier mask. With that mask still in place, pixel (5, 5) would turn 255.
    bench.stamp.LoadMask(PluginModule(), 0, Prototype());
    EXPECT_EQ(bench.stamp.Width(), 0);
    bench.Line(5, 5, 5, 5);
    EXPECT_EQ(bench.Pixel(5, 5), 0u);
}

struct WalkCase {
    const char* name;
    bool pressFirst;  // a stamp is laid at (x1, y1) of the first segment before the walk
    // Walked in order with no ForgetLastStamp between them, as successive mouse moves of one drag
    // would be.
    std::vector<std::pair<POINT, POINT>> segments;
    uint8_t spacingPercent;
    std::vector<std::pair<int, int>> stamps;  // after the press stamp
};

class BrushStampWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(BrushStampWalk, StampsWhereTheSpacingIsReached) {
    const WalkCase& c = GetParam();
    StampBench bench;
    bench.stamp.SetSpacing(c.spacingPercent);
    if (c.pressFirst) {
        // A line of no length lays exactly one stamp when there is no last stamp. The log is then
        // cleared so that the expected list holds only what the walk itself adds.
        const POINT start = c.segments.front().first;
        bench.Line(start.x, start.y, start.x, start.y);
        bench.log.clear();
    }
    for (const auto& segment : c.segments)
        bench.Line(segment.first.x, segment.first.y, segment.second.x, segment.second.y);
    EXPECT_EQ(Positions(bench.log), c.stamps);
}

// Expected positions follow from a step of 2 along the longer axis, with the other coordinate
// rounded to the nearest pixel. In XMajor y rises 0.3 per pixel: x = 12 gives 10.6, so 11, and x =
// 14 gives 11.2, so 11 again. In CountCarriedAcrossMoves the first move covers only 1 pixel and
// stamps nothing; the second brings the distance to 2 and stamps at 12. With zero spacing even the
// starting point counts as reached, so it is stamped a second time.
INSTANTIATE_TEST_SUITE_P(
    Walks, BrushStampWalk,
    ::testing::Values(
        WalkCase{"FirstPointWithoutLastStamp", false, {{{10, 10}, {10, 10}}}, 25, {{10, 10}}},
        WalkCase{"SamePointAgain", true, {{{10, 10}, {10, 10}}}, 25, {}},
        WalkCase{"XMajor", true, {{{10, 10}, {20, 13}}}, 25, {{12, 11}, {14, 11}, {16, 12}, {18, 12}, {20, 13}}},
        WalkCase{"YMajorUpwards", true, {{{5, 20}, {6, 14}}}, 25, {{5, 18}, {6, 16}, {6, 14}}},
        WalkCase{
            "HorizontalDrag", true, {{{10, 20}, {20, 20}}}, 25, {{12, 20}, {14, 20}, {16, 20}, {18, 20}, {20, 20}}},
        WalkCase{"CountCarriedAcrossMoves",
                 true,
                 {{{10, 5}, {11, 5}}, {{11, 5}, {12, 5}}, {{12, 5}, {15, 5}}},
                 25,
                 {{12, 5}, {14, 5}}},
        WalkCase{"ZeroSpacingStampsEveryPoint", true, {{{3, 3}, {6, 3}}}, 0, {{3, 3}, {4, 3}, {5, 3}, {6, 3}}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST(BrushStampWalk, ForgettingTheLastStampStampsTheNextPoint) {
    StampBench bench;
    bench.Line(10, 10, 10, 10);
    // The next point is only 1 pixel away, less than the spacing of 2, so without this call it
    // would get no stamp.
    bench.stamp.ForgetLastStamp();
    bench.Line(11, 10, 11, 10);
    EXPECT_EQ(Positions(bench.log), (std::vector<std::pair<int, int>>{{10, 10}, {11, 10}}));
}

// The pixel the soft mask pixel of row 3, column 0 lands on for a stamp at (x, y).
POINT SoftPixelOf(int x, int y) { return {x - 2, y + 1}; }

TEST(BrushStampMixing, CoverageCapsOneStrokeAtTheStampOpacity) {
    StampBench bench;
    bench.Line(10, 10, 10, 10);
    const POINT soft = SoftPixelOf(10, 10);
    // 255 x 103 / 128 is 205.2, stored as 205.
    EXPECT_EQ(bench.Pixel(soft.x, soft.y), 205u);  // blank mixed towards red by 103 / 128
    EXPECT_EQ(bench.Pixel(10, 10), 255u);
    // Same stroke, a stamp whose opaque pixel covers the soft one: the
    // coverage reaches 128 and the pixel the pure brush colour.
    bench.stamp.ForgetLastStamp();
    // One row lower, the soft pixel (8, 11) falls under row 2, column 0 of the mask, which is
    // opaque.
    bench.Line(10, 11, 10, 11);
    EXPECT_EQ(bench.Pixel(soft.x, soft.y), 255u);
}

TEST(BrushStampMixing, EachStrokeMixesAgainFromThePixel) {
    StampBench bench;
    const POINT soft = SoftPixelOf(10, 10);
    bench.Line(10, 10, 10, 10);
    bench.stamp.ForgetLastStamp();
    bench.Line(10, 10, 10, 10);  // same stroke: the pixel already has 103 of 128
    // Twice 103 passes the cap of 128, so the stroke has laid full opacity here and the pixel
    // holds the pure colour. The second half shows the contrast, where the coverage is cleared in
    // between.
    EXPECT_EQ(bench.Pixel(soft.x, soft.y), 255u);

    StampBench second;
    second.Line(10, 10, 10, 10);
    // With the coverage back at 0, the second stamp mixes at its full 103 from the 205 already
    // there: 205 + 50 x 103 / 128 = 245.2, stored as 245.
    ClearStrokeCoverage(second.coverage);  // the stroke ended
    second.stamp.ForgetLastStamp();
    second.Line(10, 10, 10, 10);
    EXPECT_EQ(second.Pixel(soft.x, soft.y), 245u);
}

TEST(BrushStampMixing, BlankSubstituteStandsForBlankPaper) {
    StampBench bench;
    bench.Line(10, 10, 10, 10, 0xFFFFFF);
    const POINT soft = SoftPixelOf(10, 10);
    // Mixing starts from white instead of the stored 0. Red is 255 on both sides and stays; green
    // and blue fall from 255 by 205 to 50, which is 0x32.
    EXPECT_EQ(bench.Pixel(soft.x, soft.y), 0x3232FFu);
    // Row 1, column 0 of the mask. The paper must stay at 0 here: the substitute only enters the
    // mixing and is not written to blank pixels the mask leaves out.
    EXPECT_EQ(bench.Pixel(soft.x, soft.y - 2), 0u);  // outside the mask: untouched
}

TEST(BrushStampMixing, EraserMakesOpaqueMaskPixelsBlank) {
    StampBench bench(102, StampRule::Plain);
    bench.stamp.SetColour(0);
    // Erasing shows only on paper that is not blank, hence the green fill.
    Morvane::FillSurface(bench.destination.get(), 0x00FF00);
    bench.Line(20, 15, 20, 15, 0xFFFFFF);
    EXPECT_EQ(bench.Pixel(20, 15), 0u);
    // The box of a stamp at (20, 15) starts at (13, 8), so this is mask pixel (0, 1), and (14, 9)
    // below is (1, 1), the first one inside on that row.
    EXPECT_EQ(bench.Pixel(13, 9), 0x00FF00u);  // a rounded corner, outside the mask
    EXPECT_EQ(bench.Pixel(14, 9), 0u);
    EXPECT_EQ(bench.Pixel(29, 15), 0x00FF00u);  // one past the stamp box
}

TEST(BrushStampClipping, StampAtTheCornerLaysOnlyItsVisiblePart) {
    StampBench bench;
    bench.Line(0, 0, 0, 0);
    // Mask rows and columns 2..5 land on 0..3.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Adding 2 undoes the origin of -2, turning a paper pixel into its mask pixel.
            const int level = bench.stamp.MaskLevel(x + 2, y + 2);
            const Colour expected = level < 0 ? 0 : level == 128 ? 255 : 205;
            EXPECT_EQ(bench.Pixel(x, y), expected) << x << "," << y;
        }
    // The box ends before column 4, so clipping on the left must not push the visible part to the
    // right.
    EXPECT_EQ(bench.Pixel(4, 0), 0u);
}

// The same strokes through locked memory and through the library's
// per-pixel blit leave the same pixels and the same coverage.
struct PathCase {
    const char* name;
    int destinationBits;
    StampRule rule;
};

class BrushStampPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(BrushStampPaths, DirectAndHostBlitAgree) {
    const PathCase& c = GetParam();
    const int32_t mask = c.rule == StampRule::Covered ? 101 : 102;
    StampBench direct(mask, c.rule, c.destinationBits), hosted(mask, c.rule, c.destinationBits);
    hosted.stamp.directPixels = false;
    // Both benches get identical strokes, and only the way pixels are reached differs.
    for (StampBench* bench : {&direct, &hosted}) {
        Morvane::FillSurface(bench->destination.get(), 0);
        // Gives the stamps existing paint to mix with as well as blank paper. Its three components
        // differ, so swapped channels would show up.
        Morvane::DrawLine(bench->destination.get(), 0, 12, 39, 14, 5, 0x30A0F0);
        bench->stamp.SetColour(c.rule == StampRule::Covered ? 0x2040FF : 0);
        // Both ends lie off the 40 x 30 paper, so stamps are clipped at its edges as the walk
        // enters and leaves.
        bench->Line(-3, -2, 42, 31, 0xFFFFFF);
        bench->Line(42, 31, 5, 29, 0xFFFFFF);
        // The colour changes while the coverage is kept, so the last line mixes over pixels that
        // already carry some of this stroke.
        bench->stamp.SetColour(0x00FF80);
        bench->Line(5, 29, 20, 1, 0xFFFFFF);
    }
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(direct.Pixel(x, y), hosted.Pixel(x, y)) << x << "," << y;
            Colour a = 0, b = 0;
            Morvane::GetPixel(direct.coverage.surface, x, y, &a);
            Morvane::GetPixel(hosted.coverage.surface, x, y, &b);
            ASSERT_EQ(a, b) << "coverage " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, BrushStampPaths,
                         ::testing::Values(PathCase{"Brush24", 24, StampRule::Covered},
                                           PathCase{"Brush32", 32, StampRule::Covered},
                                           PathCase{"Eraser24", 24, StampRule::Plain},
                                           PathCase{"Eraser32", 32, StampRule::Plain}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// The end of a stroke clears only where its stamps went; the whole coverage,
// larger than this paper, must read 0 after it, whichever way the stamps
// were laid, however far off the paper they reached, and after the coverage
// shrank to a paper that stays.
TEST(BrushStampCoverage, NothingOfAStrokeIsLeftAfterItEnds) {
    for (bool direct : {true, false}) {
        for (bool shrink : {false, true}) {
            SCOPED_TRACE(testing::Message() << (direct ? "locked memory" : "host blit") << (shrink ? ", shrunk" : ""));
            StampBench bench;
            // Much larger than the paper, and neither side divides evenly by the 64 tiles, so tile
            // edges do not fall on a round grid.
            ASSERT_TRUE(GrowStrokeCoverage(bench.coverage, 300, 170, Prototype()));
            bench.stamp.directPixels = direct;
            // Reads the size afresh on each call because the coverage may have shrunk in between.
            // The levels are grey, so the low byte is enough.
            auto coverageSum = [&] {
                int64_t sum = 0;
                for (int y = 0; y < Morvane::GetSurfaceHeight(bench.coverage.surface); ++y)
                    for (int x = 0; x < Morvane::GetSurfaceWidth(bench.coverage.surface); ++x) {
                        Colour c = 0;
                        Morvane::GetPixel(bench.coverage.surface, x, y, &c);
                        sum += c & 0xFF;
                    }
                return sum;
            };
            bench.Line(-3, -2, 42, 31);
            bench.Line(42, 31, 5, 29);
            bench.stamp.ForgetLastStamp();
            // This box spans columns 36 to 41 and so crosses the paper's right edge at 40, while
            // the coverage goes on beyond it.
            bench.Line(38, 2, 38, 2);
            // Shrinking in mid-stroke must keep both the levels and the record of where they lie,
            // or the clear below would miss some.
            if (shrink) ShrinkStrokeCoverage(bench.coverage, 41, 29, Prototype());
            // Without something laid first, the zero after the clear would prove nothing.
            ASSERT_GT(coverageSum(), 0);
            ClearStrokeCoverage(bench.coverage);
            EXPECT_EQ(coverageSum(), 0);
            // A second stroke checks that stamps are recorded anew after a clear.
            bench.stamp.ForgetLastStamp();
            bench.Line(20, 15, 20, 15);
            ClearStrokeCoverage(bench.coverage);
            EXPECT_EQ(coverageSum(), 0);
        }
    }
}

TEST(BrushStampCoverage, LastStampReleasesTheCoverage) {
    StrokeCoverage coverage;
    {
        BrushStamp brush(coverage, StampRule::Covered, kFullOpacity);
        BrushStamp eraser(coverage, StampRule::Plain, kFullOpacity);
        ASSERT_TRUE(GrowStrokeCoverage(coverage, 30, 20, Prototype()));
        // Narrower but taller than the first size. Each dimension keeps its own maximum, giving 30
        // x 50 rather than either requested size.
        ASSERT_TRUE(GrowStrokeCoverage(coverage, 10, 50, Prototype()));
        EXPECT_EQ(Morvane::GetSurfaceWidth(coverage.surface), 30);
        EXPECT_EQ(Morvane::GetSurfaceHeight(coverage.surface), 50);
        EXPECT_EQ(coverage.stampCount, 2);
    }
    // The inner scope has destroyed both stamps, while the coverage outlives them and can still be
    // examined.
    EXPECT_EQ(coverage.stampCount, 0);
    EXPECT_EQ(coverage.surface, nullptr);
}

}  // namespace
