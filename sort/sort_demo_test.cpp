// The demo scene demo/sort.txt, played through the player, prints what
// demo/sort.expected holds, line for line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_lines.h"

namespace {

TEST(SortDemo, PlaysAsExpected) {
    const std::vector<std::string> script = player::ReadLines(SORT_DEMO_SCRIPT);
    ASSERT_FALSE(script.empty()) << SORT_DEMO_SCRIPT;
    EXPECT_EQ(player::PlayLines(script), player::ReadLines(SORT_DEMO_EXPECTED));
}

}  // namespace
