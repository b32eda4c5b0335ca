// The mixing of one stamp pixel: the channel arithmetic, the brush's cap on
// what one stroke lays, the eraser, and the blank substitute.
#include "stamp_mixing.h"

#include <gtest/gtest.h>

namespace {

TEST(StampMixing, MixTruncatesTowardsZeroPerChannel) {
    EXPECT_EQ(MixColours(0, 255, 103), 205u);
    EXPECT_EQ(MixColours(0xFFFFFF, 255, 103), 0x3232FFu);
    EXPECT_EQ(MixColours(0x0000CD, 255, 103), 245u);
    EXPECT_EQ(MixColours(0x123456, 0xABCDEF, 128), 0xABCDEFu);
    EXPECT_EQ(MixColours(0x123456, 0xABCDEF, 0), 0x123456u);
    EXPECT_EQ(MixColours(0xFF123456, 0x00ABCDEF, 0), 0x123456u);  // the top byte never carries over
}

struct CoveredCase {
    const char* what;
    int32_t opacity;
    uint32_t flags;
    Colour d, p, s;
    int32_t level, coverage;
    Colour result;
    int32_t newCoverage;
};

class CoveredRule : public ::testing::TestWithParam<CoveredCase> {};

TEST_P(CoveredRule, MixesFromThePaperUpToTheStampOpacity) {
    const CoveredCase& c = GetParam();
    SCOPED_TRACE(c.what);
    int32_t reached = 12345;
    EXPECT_EQ(
        CoveredStampPixel(StampMixing{c.opacity, c.flags, 0xFFFFFF}, c.d, c.p, c.s, c.level, c.coverage, &reached),
        c.result);
    EXPECT_EQ(reached, c.newCoverage);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CoveredRule, ::testing::Values(
    CoveredCase{"first stamp", 128, 0, 0, 0, 255, 103, 0, 205, 103},
    CoveredCase{"second stamp reaches the cap", 128, 0, 205, 0, 255, 103, 103, 255, 128},
    CoveredCase{"capped below full opacity", 64, 0, 0, 0, 255, 128, 40, 127, 64},
    CoveredCase{"already covered", 128, 0, 205, 0, 255, 103, 128, 205, -1},
    CoveredCase{"same colour", 128, 0, 255, 0, 255, 103, 0, 255, -1},
    CoveredCase{"blank paper is the substitute", 128, kStampUseBlankSubstitute, 0, 0, 255, 103, 0, 0x3232FF, 103}));
// clang-format on

TEST(PlainRule, MixesEveryStampOnItsOwn) {
    const StampMixing eraser{128, kStampUseBlankSubstitute, 0xFFFFFF};
    EXPECT_EQ(PlainStampPixel(eraser, 0x00FF00, 0, 128), 0u);                // opaque: the stamp's colour
    EXPECT_EQ(PlainStampPixel(eraser, 0x00FF00, 0, 64), 0x7FFF7Fu);          // soft: towards the blank substitute
    EXPECT_EQ(PlainStampPixel(eraser, 0, 0x0000FF, 128), 0x0000FFu);         // blank paper reads as the substitute
    EXPECT_EQ(PlainStampPixel(eraser, 0x123456, 0x123456, 100), 0x123456u);  // the same colour stays
}

}  // namespace
