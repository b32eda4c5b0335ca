// The tools' geometry: where a line leaves the paper.
#include <gtest/gtest.h>

#include "geometry.h"

namespace {

struct EdgeCase {
    POINT a, b, expected;
};

class EdgePointTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgePointTest, LeavesTheRectangleOnTheRightEdge) {
    const EdgeCase& c = GetParam();
    const POINT p = EdgePoint({0, 0, 100, 80}, c.a, c.b);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EdgePointTest,
    ::testing::Values(EdgeCase{{50, 40}, {50, -5}, {50, 0}},     // straight up
                      EdgeCase{{50, 40}, {50, 90}, {50, 79}},    // straight down
                      EdgeCase{{50, 40}, {-7, 40}, {0, 40}},     // left
                      EdgeCase{{50, 40}, {130, 40}, {99, 40}},   // right
                      EdgeCase{{50, 40}, {150, 60}, {99, 49}},   // through the right edge
                      EdgeCase{{50, 40}, {40, -60}, {46, 0}},    // through the top
                      EdgeCase{{50, 40}, {-50, 140}, {11, 79}},  // through the bottom
                      EdgeCase{{98, 78}, {101, 81}, {99, 79}},   // through the corner pixel
                      EdgeCase{{150, 0}, {160, -100}, {99, 0}})  // no edge point in bounds: the corner on b's side
);

}  // namespace
