// The resampling filter: its weight table and the pixel rule, exactly.
#include <gtest/gtest.h>

#include <vector>

#include "resample.h"

namespace {

struct WeightCase {
    int32_t n, m, output;
    int32_t first, last;
    std::vector<int32_t> weights;  // fixed point, 65536 = 1
};

class WeightTable : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightTable, GivesTheContributingInputsAndTheirShares) {
    const WeightCase& c = GetParam();
    ResampleWeights* table = BuildResampleWeights(c.n, c.m, ResampleScale(c.n, c.m));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->first[c.output], c.first);
    EXPECT_EQ(table->last[c.output], c.last);
    std::vector<int32_t> weights(table->WeightsOf(c.output),
                                 table->WeightsOf(c.output) + (table->last[c.output] - table->first[c.output] + 1));
    EXPECT_EQ(weights, c.weights);
    FreeResampleWeights(table);
}

INSTANTIATE_TEST_SUITE_P(SmallCases, WeightTable,
                         ::testing::Values(
                             // Doubling: output 0 copies input 0, output 1 is the mean of inputs 0
                             // and 1, the last output repeats the last input.
                             WeightCase{8, 4, 0, 0, 0, {65536}}, WeightCase{8, 4, 1, 0, 1, {32768, 32768}},
                             WeightCase{8, 4, 7, 3, 3, {65536}},
                             // Halving: the kernel spreads over two output pixels' worth of inputs.
                             WeightCase{4, 8, 0, 0, 1, {49152, 16384}},         // 3/4, 1/4
                             WeightCase{4, 8, 1, 1, 3, {13107, 39321, 13107}},  // 1/5, 3/5, 1/5
                             // Same size: each output copies its input.
                             WeightCase{5, 5, 2, 2, 2, {65536}}));

TEST(WeightTable, KeepsEveryEntryWithinItsTaps) {
    // Ratios that are not whole numbers, shrinking and enlarging.
    const int32_t sizes[][2] = {{3, 7}, {7, 3}, {100, 33}, {33, 100}, {1, 50}, {50, 1}, {1280, 1920}, {1920, 1280}};
    for (const auto& size : sizes) {
        ResampleWeights* table = BuildResampleWeights(size[0], size[1], ResampleScale(size[0], size[1]));
        ASSERT_NE(table, nullptr);
        for (int32_t i = 0; i < table->count; ++i) {
            SCOPED_TRACE(testing::Message() << size[0] << " from " << size[1] << ", output " << i);
            EXPECT_GE(table->first[i], 0);
            EXPECT_LT(table->last[i], size[1]);
            EXPECT_LE(table->last[i] - table->first[i] + 1, table->maxTaps);
            const int32_t taps = table->last[i] - table->first[i] + 1;
            int64_t total = 0;
            for (int32_t k = 0; k < taps; ++k) total += table->WeightsOf(i)[k];
            EXPECT_LE(total, kWeightOne);
            EXPECT_GT(total, kWeightOne - taps - 1);  // truncation loses less than a unit per tap
        }
        FreeResampleWeights(table);
    }
}

TEST(WeightTable, RefusesEmptyLengths) {
    EXPECT_EQ(BuildResampleWeights(0, 4, 0), nullptr);
    EXPECT_EQ(BuildResampleWeights(4, 0, 1), nullptr);
}

// A table whose bytes do not fit a signed 32-bit count is refused before
// anything is allocated, in both builds: 214748365 outputs of 3 taps need
// 4 GB and 28 bytes, which a 32-bit count took for 28 bytes.
TEST(WeightTable, RefusesTablesNoThirtyTwoBitProcessCouldHold) {
    const struct { int32_t n, m; } cases[] = {{214748365, 2}, {INT32_MAX, 1}, {3, INT32_MAX}, {178956970, 178956971}};
    for (const auto& c : cases)
        EXPECT_EQ(BuildResampleWeights(c.n, c.m, ResampleScale(c.n, c.m)), nullptr) << c.n << " from " << c.m;
    EXPECT_EQ(BuildResampleWeights(4, 8, 1e-300), nullptr);  // a kernel wider than any picture
}

// One channel of 24-bit pixels: each byte carries the value, blue, green and
// red apart so that a mixed-up byte shows.
std::vector<uint8_t> Pixels(const std::vector<int>& values) {
    std::vector<uint8_t> bytes;
    for (int v : values) {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v / 2));
        bytes.push_back(uint8_t(255 - v));
    }
    return bytes;
}

std::vector<int> Blues(const std::vector<uint8_t>& bytes) {
    std::vector<int> values;
    for (size_t i = 0; i < bytes.size(); i += 3) values.push_back(bytes[i]);
    return values;
}

std::vector<uint8_t> Resampled(const std::vector<int>& values, int32_t outputs) {
    const std::vector<uint8_t> input = Pixels(values);
    std::vector<uint8_t> output(size_t(outputs) * 3, 0xAB);
    ResampleWeights* table =
        BuildResampleWeights(outputs, int32_t(values.size()), ResampleScale(outputs, int32_t(values.size())));
    ResampleLine(input.data(), 3, output.data(), 3, *table);
    FreeResampleWeights(table);
    return output;
}

TEST(ResampleLine, DoublingAveragesNeighboursRoundingHalvesUp) {
    const std::vector<uint8_t> row = Resampled({10, 20, 30, 40}, 8);
    EXPECT_EQ(Blues(row), (std::vector<int>{10, 15, 20, 25, 30, 35, 40, 40}));
    // Green carries v / 2: 5, 10, 15, 20; the mean of 5 and 10 rounds up to 8.
    EXPECT_EQ(row[4], 8);
    // Red carries 255 - v: 245 then the mean of 245 and 235 is 240.
    EXPECT_EQ(row[5], 240);
}

TEST(ResampleLine, ShrinkingWeighsTheSpreadKernel) {
    EXPECT_EQ(Blues(Resampled({0, 0, 0, 100, 100, 100, 100, 100}, 4)), (std::vector<int>{0, 20, 100, 100}));
}

TEST(ResampleLine, KeepsWhiteWhite) {
    // Weights that add up to exactly one must not overflow 255.
    EXPECT_EQ(Blues(Resampled({255, 255, 255}, 7)), (std::vector<int>(7, 255)));
    EXPECT_EQ(Blues(Resampled({255, 255, 255, 255, 255, 255, 255}, 3)), (std::vector<int>(3, 255)));
}

}  // namespace
