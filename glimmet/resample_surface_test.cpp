// The resampling filter over Surfaces of every depth.
#include <gtest/gtest.h>

#include <vector>

#include "distinct_colour.h"
#include "resample_surface.h"
#include "test_surface.h"

namespace {

using glimmet_test::Distinct;
using test_support::TestSurface;

// Resizes a 13 x 7 picture of Distinct colours at the given depth. The destination is made with
// the source as prototype, as ResampleSurface expects.
std::vector<Colour> ResampledSurface(int32_t depth, int32_t width, int32_t height) {
    TestSurface source(13, 7, depth);
    source.Fill(Distinct);
    TestSurface destination;
    Morvane::CreateSurface(destination.get(), width, height, source.get());
    ResampleSurface(source.get(), 13, 7, destination.get(), width, height);
    return destination.Pixels();
}

TEST(ResampleSurface, ThirtyTwoBitSurfacesGiveTheTwentyFourBitResult) {
    // 32-bit pictures go through one-row and one-column 24-bit Surfaces.
    const int32_t sizes[][2] = {{13, 7}, {29, 7}, {13, 3}, {5, 16}, {1, 1}};
    // The sizes reach each branch in turn: copy, rows only, columns only, then both passes, ending
    // with the smallest target.
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
        const std::vector<Colour> direct = ResampledSurface(24, size[0], size[1]);
        // Without this check, two empty results would compare as equal.
        ASSERT_EQ(direct.size(), size_t(size[0]) * size[1]);
        EXPECT_EQ(ResampledSurface(32, size[0], size[1]), direct);
    }
}

// Equal sizes must bypass the filter and return the pixels unchanged.
TEST(ResampleSurface, SameSizeCopiesThePicture) {
    TestSurface source(13, 7, 24);
    source.Fill(Distinct);
    EXPECT_EQ(ResampledSurface(24, 13, 7), source.Pixels());
}

// Pixels of 16 bits keep fewer bits per channel, so an exact match is impossible; 29 x 12 changes
// both sizes and so runs both passes.
TEST(ResampleSurface, SixteenBitSurfacesComeClose) {
    const std::vector<Colour> direct = ResampledSurface(24, 29, 12);
    const std::vector<Colour> converted = ResampledSurface(16, 29, 12);
    ASSERT_EQ(converted.size(), direct.size());
    // Shifts 0, 8 and 16 compare the three channels separately, each within 12 of the 24-bit
    // result.
    for (size_t i = 0; i < direct.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            ASSERT_NEAR(int((converted[i] >> shift) & 0xFF), int((direct[i] >> shift) & 0xFF), 12) << i;
}

}  // namespace
