// Turning pictures in memory: the turned sizes, the arbitrary-angle
// sampling row by row, angle arithmetic.
#include <gtest/gtest.h>

#include <limits.h>
#include <string.h>

#include <vector>

#include "rotate.h"

namespace {

TEST(NormaliseAngle, BringsAnyAngleIntoOneTurn) {
    const int32_t cases[][2] = {{0, 0},      {359, 359},  {360, 0},
                                {725, 5},    {-1, 359},   {-360, 0},
                                {-361, 359}, {-725, 355}, {INT_MAX, INT_MAX % 360}};
    for (const auto& c : cases) EXPECT_EQ(NormaliseAngle(c[0]), c[1]) << c[0];
    const int32_t lowest = NormaliseAngle(INT_MIN);
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, 360);
}

struct SizeCase {
    int32_t width, height, degrees;
    int32_t turnedWidth, turnedHeight;
};

TEST(RotatedSize, SpansTheTurnedPixelCentres) {
    const SizeCase cases[] = {
        {100, 50, 45, 105, 105}, {100, 50, 30, 111, 92}, {64, 32, 135, 67, 67}, {10, 10, 1, 10, 10},
        {2, 1, 45, 1, 1},        {4, 3, 45, 4, 4},       {4, 3, 10, 4, 3},      {1, 1, 33, 1, 1},
    };
    for (const SizeCase& c : cases) {
        const TurnedSize size = RotatedSize(c.width, c.height, c.degrees);
        EXPECT_EQ(size.width, c.turnedWidth) << c.width << "x" << c.height << " at " << c.degrees;
        EXPECT_EQ(size.height, c.turnedHeight) << c.width << "x" << c.height << " at " << c.degrees;
    }
}

// A picture (4 x 3 by default) whose pixel (x, y) holds 1 + x + 10 y, in `bytes` bytes per
// pixel (the value in the first byte, its complement in the others).
struct SmallPicture {
    explicit SmallPicture(int32_t bytes, int32_t width = 4, int32_t height = 3)
        : bytes(bytes), width(width), height(height), pitch((width * bytes + 3) & ~3), data(size_t(pitch) * height, 0) {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                uint8_t* p = &data[size_t(y) * pitch + size_t(x) * bytes];
                p[0] = uint8_t(1 + (x + 10 * y) % 250);  // never 0
                for (int32_t b = 1; b < bytes; ++b) p[b] = uint8_t(~p[0]);
            }
    }
    PixelView View() { return PixelView{data.data(), pitch, width, height, bytes}; }
    int32_t bytes, width, height, pitch;
    std::vector<uint8_t> data;
};

// Destination pixels as their first byte; -1 where the other bytes do not
// belong with it (a torn or mixed-up pixel), 0 where the pixel is colour 0.
std::vector<std::vector<int>> Rows(const PixelView& view) {
    std::vector<std::vector<int>> rows;
    for (int32_t y = 0; y < view.height; ++y) {
        std::vector<int> row;
        for (int32_t x = 0; x < view.width; ++x) {
            const uint8_t* p = view.bits + y * view.pitch + x * view.bytesPerPixel;
            int value = p[0];
            for (int32_t b = 1; b < view.bytesPerPixel; ++b)
                if (p[b] != (value == 0 ? 0 : uint8_t(~p[0]))) value = -1;
            row.push_back(value);
        }
        rows.push_back(row);
    }
    return rows;
}

class ArbitraryTurn : public ::testing::TestWithParam<int32_t> {};

TEST_P(ArbitraryTurn, At45DegreesSamplesTheseRows) {
    SmallPicture source(GetParam());
    const TurnedSize size = RotatedSize(4, 3, 45);
    ASSERT_EQ(size.width, 4);
    ASSERT_EQ(size.height, 4);
    const int32_t pitch = (4 * GetParam() + 3) & ~3;
    std::vector<uint8_t> pixels(size_t(pitch) * 4, 0);
    const PixelView destination{pixels.data(), pitch, 4, 4, GetParam()};
    TurnArbitraryPixels(source.View(), destination, 45);
    const std::vector<std::vector<int>> expected = {{0, 0, 4, 0}, {0, 3, 14, 24}, {2, 12, 23, 24}, {11, 22, 22, 0}};
    EXPECT_EQ(Rows(destination), expected);
}

TEST_P(ArbitraryTurn, At10DegreesKeepsASmallPictureUnchanged) {
    SmallPicture source(GetParam());
    std::vector<uint8_t> pixels(source.data.size(), 0);
    const PixelView destination{pixels.data(), source.pitch, 4, 3, GetParam()};
    TurnArbitraryPixels(source.View(), destination, 10);
    EXPECT_EQ(Rows(destination), Rows(source.View()));
}

// The axes have no lead or trail runs to work out: each row is sampled
// whole, and no turn at all gives the picture back.
TEST_P(ArbitraryTurn, AtNoAngleCopiesThePicture) {
    SmallPicture source(GetParam());
    std::vector<uint8_t> pixels(source.data.size(), 0);
    const PixelView destination{pixels.data(), source.pitch, 4, 3, GetParam()};
    TurnArbitraryPixels(source.View(), destination, 0);
    EXPECT_EQ(Rows(destination), Rows(source.View()));
}

INSTANTIATE_TEST_SUITE_P(BytesPerPixel, ArbitraryTurn, ::testing::Values(1, 2, 3, 4));

// A picture one pixel wide turned a little past half a turn: the turned
// picture's rows run beside it, each with a lead run (before it comes within
// the picture's rows) and a trail run (after it leaves its one column) that
// together pass the row's length. Those rows stay colour 0 and nothing is
// written past a row. (The samples of such a turn fall half a pixel beside
// the one column, as the sampling centre W / 2 is its edge: none lands.)
TEST(ArbitraryTurn, RowsThatMissThePictureStayColourZero) {
    for (const int32_t height : {2, 7, 12}) {
        SCOPED_TRACE(height);
        SmallPicture source(3, 1, height);
        const TurnedSize size = RotatedSize(1, height, 185);
        const int32_t pitch = size.width * 3 + 5;  // a guard band after each row
        std::vector<uint8_t> pixels(size_t(pitch) * size.height, 0xEE);
        for (int32_t y = 0; y < size.height; ++y) memset(&pixels[size_t(y) * pitch], 0, size_t(size.width) * 3);
        const PixelView destination{pixels.data(), pitch, size.width, size.height, 3};
        TurnArbitraryPixels(source.View(), destination, 185);
        int covered = 0;
        for (const std::vector<int>& row : Rows(destination))
            for (int value : row) {
                ASSERT_NE(value, -1);
                covered += value != 0;
            }
        EXPECT_LE(covered, height);
        for (int32_t y = 0; y < size.height; ++y)
            for (int32_t b = size.width * 3; b < pitch; ++b) ASSERT_EQ(pixels[size_t(y) * pitch + b], 0xEE) << y;
    }
}

TEST(ArbitraryTurn, LeavesTheUncoveredCornersAtColourZeroOnALargerPicture) {
    // 40 x 30 at 30 degrees: the lead and trail runs of every row must agree
    // with a per-pixel bounds test, and nothing outside a row is written.
    SmallPicture source(4, 40, 30);
    const TurnedSize size = RotatedSize(40, 30, 30);
    const int32_t pitch = size.width * 4 + 8;  // a guard band after each row
    std::vector<uint8_t> pixels(size_t(pitch) * size.height, 0xEE);
    for (int32_t y = 0; y < size.height; ++y) memset(&pixels[size_t(y) * pitch], 0, size_t(size.width) * 4);
    const PixelView destination{pixels.data(), pitch, size.width, size.height, 4};
    TurnArbitraryPixels(source.View(), destination, 30);
    int covered = 0;
    const std::vector<std::vector<int>> rows = Rows(destination);
    for (int32_t y = 0; y < size.height; ++y) {
        for (int32_t b = size.width * 4; b < pitch; ++b) ASSERT_EQ(pixels[size_t(y) * pitch + b], 0xEE) << y;
        for (int value : rows[y]) {
            ASSERT_NE(value, -1);
            covered += value != 0;
        }
    }
    // Nearest-neighbour keeps roughly the picture's area.
    EXPECT_NEAR(covered, 40 * 30, 40 * 30 / 10);
    EXPECT_EQ(rows[0][0], 0);
    EXPECT_EQ(rows[size.height - 1][size.width - 1], 0);
}

TEST(AngleTowardsPoint, MeasuresCounterClockwiseFromTheRight) {
    struct Case {
        int32_t x, y, degrees;
    } const cases[] = {
        {150, 100, 0},    // straight right
        {100, -50, 90},   // straight above (y grows downward)
        {100, 150, 270},  // straight below
        {100, 100, 270},  // on the centre itself
        {1100, 109, 0},   // slightly right, half a degree below the horizontal
        // The diagonals fall just short of 45 degrees: the conversion factor
        // is 180 / pi rounded to single precision, a little below the truth.
        {200, 0, 44},
        {0, 0, 136},
        {0, 200, 224},
        {200, 200, 316},
        {0, 100, 180},  // straight left
        {200, 101, 0},  // just below the horizontal: 360 - 0 wraps to 0
    };
    for (const Case& c : cases) EXPECT_EQ(AngleTowardsPoint(100, 100, c.x, c.y), c.degrees) << c.x << "," << c.y;
}

}  // namespace
