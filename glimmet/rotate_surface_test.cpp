// Turning pictures held in Surfaces: quarter and half turns, the turned
// Surface's size, and turns that cannot be made.
#include <gtest/gtest.h>

#include "distinct_colour.h"
#include "rotate_surface.h"
#include "surface_scope.h"
#include "test_surface.h"

namespace {

using glimmet_test::Distinct;
using test_support::TestSurface;

class SurfaceTurn : public ::testing::TestWithParam<int32_t> {};

TEST_P(SurfaceTurn, QuarterTurnsRearrangePixels) {
    TestSurface source(4, 3, GetParam());
    source.Fill(Distinct);
    for (const int32_t degrees : {90, 270, -90}) {
        SCOPED_TRACE(degrees);
        const OwnedSurface turned = OwnedSurface::New();
        ASSERT_TRUE(RotateSurface(turned, source.get(), degrees));
        ASSERT_EQ(Morvane::GetSurfaceWidth(turned), 3);
        ASSERT_EQ(Morvane::GetSurfaceHeight(turned), 4);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 3; ++x) {
                Colour c = 0;
                Morvane::GetPixel(turned, x, y, &c);
                // 90: the top-right pixel lands top-left; 270: the bottom-left.
                const Colour expected = degrees == 90 ? source.At(3 - y, x) : source.At(y, 2 - x);
                EXPECT_EQ(c, expected) << x << "," << y;
            }
    }
}

TEST_P(SurfaceTurn, HalfTurnMirrorsBothWays) {
    TestSurface source(5, 3, GetParam());
    source.Fill(Distinct);
    const OwnedSurface turned = OwnedSurface::New();
    ASSERT_TRUE(RotateSurface(turned, source.get(), 180));
    ASSERT_EQ(Morvane::GetSurfaceWidth(turned), 5);
    ASSERT_EQ(Morvane::GetSurfaceHeight(turned), 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            Colour c = 0;
            Morvane::GetPixel(turned, x, y, &c);
            EXPECT_EQ(c, source.At(4 - x, 2 - y));
        }
}

TEST_P(SurfaceTurn, At45DegreesHasColourZeroCorners) {
    TestSurface source(4, 3, GetParam());
    source.Fill(Distinct);
    const OwnedSurface turned = OwnedSurface::New();
    ASSERT_TRUE(RotateSurface(turned, source.get(), 45 + 360));
    ASSERT_EQ(Morvane::GetSurfaceWidth(turned), 4);
    ASSERT_EQ(Morvane::GetSurfaceHeight(turned), 4);
    // The rows of the direct test above, as source positions (x, y).
    const int expected[4][4] = {{-1, -1, 3, -1}, {-1, 2, 13, 23}, {1, 11, 22, 23}, {10, 21, 21, -1}};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            Colour c = 0xFFFFFFFF;
            Morvane::GetPixel(turned, x, y, &c);
            const int at = expected[y][x];
            EXPECT_EQ(c, at < 0 ? 0u : source.At(at % 10, at / 10)) << x << "," << y;
        }
}

// The arbitrary turn of a destination already of the picture's size: no
// turn copies it, a half turn mirrors it both ways.
TEST_P(SurfaceTurn, ArbitraryTurnOfNoneOrOfAHalf) {
    TestSurface source(5, 3, GetParam());
    source.Fill(Distinct);
    for (const int32_t degrees : {0, 180, -360}) {
        SCOPED_TRACE(degrees);
        TestSurface turned(5, 3, GetParam());
        ASSERT_TRUE(RotateArbitrary(turned.get(), source.get(), degrees));
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 5; ++x)
                EXPECT_EQ(turned.At(x, y), degrees == 180 ? source.At(4 - x, 2 - y) : source.At(x, y));
    }
}

// Every depth the turns copy: one, two, three and four bytes a pixel.
INSTANTIATE_TEST_SUITE_P(Depths, SurfaceTurn, ::testing::Values(8, 16, 24, 32));

// A turn whose pixels cannot be reached fails, whatever the angle.
TEST(SurfaceTurn, PixelsThatCannotBeReachedFailTheTurn) {
    TestSurface source(4, 3, 24);
    source.Fill(Distinct);
    for (const int32_t degrees : {90, 270, 45}) {
        SCOPED_TRACE(degrees);
        const OwnedSurface turned = OwnedSurface::New();
        {
            test_support::FailingCalls noLock(Morvane::StandinFailLockSurface, 1);
            EXPECT_FALSE(RotateSurface(turned, source.get(), degrees));
        }
        EXPECT_TRUE(RotateSurface(turned, source.get(), degrees));
    }
}

TEST(SurfaceTurn, DepthsThatDifferDrawNothing) {
    TestSurface source(4, 3, 24), destination(4, 4, 32);
    source.Fill(Distinct);
    Morvane::FillSurface(destination.get(), 0);
    EXPECT_FALSE(RotateArbitrary(destination.get(), source.get(), 45));
    for (Colour c : destination.Pixels()) EXPECT_EQ(c, 0u);
}

}  // namespace
