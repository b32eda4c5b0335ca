// The demo scene demo/draw.txt, played through the player from its own
// folder, prints what demo/draw.expected holds, line for line: the run
// time, then the editor.
#include <gtest/gtest.h>

#include "play_lines.h"

namespace {

TEST(DrawDemo, PlaysAsExpected) {
    EXPECT_EQ(player::PlaySceneWithoutSaving(DRAW_DEMO_FOLDER, "draw.txt"), player::ReadLines(DRAW_DEMO_EXPECTED));
}

}  // namespace
