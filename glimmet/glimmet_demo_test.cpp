// The demo scene demo/glimmet.txt, played through the player from its own
// folder, prints what glimmet/demo_glimmet.expected holds, line for line.
// The scene's closing `save` is left out: the test writes nothing into the
// source tree.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_lines.h"

namespace {

TEST(GlimmetDemo, PlaysAsExpected) {
    std::vector<std::string> script;
    for (const std::string& line : player::ReadLines(GLIMMET_DEMO_FOLDER "glimmet.txt"))
        if (line.compare(0, 5, "save ") != 0) script.push_back(line);
    ASSERT_FALSE(script.empty());
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(GLIMMET_DEMO_FOLDER));
    std::vector<std::string> printed;
    try {
        printed = player::PlayLines(script);
    } catch (...) {
        SetCurrentDirectoryA(previous);
        throw;
    }
    SetCurrentDirectoryA(previous);
    EXPECT_EQ(printed, player::ReadLines(GLIMMET_DEMO_EXPECTED));
}

}  // namespace
