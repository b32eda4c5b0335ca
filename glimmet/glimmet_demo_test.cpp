// The demo scene demo/glimmet.txt, played through the player from its own
// folder, prints what glimmet/demo_glimmet.expected holds, line for line.
// The scene's closing `save` is left out: the test writes nothing into the
// source tree.
#include <windows.h>
#include <stdio.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "player.h"

namespace {

std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(GlimmetDemo, PlaysAsExpected) {
    const std::vector<std::string> script = LinesOf(GLIMMET_DEMO_FOLDER "glimmet.txt");
    ASSERT_FALSE(script.empty());
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(GLIMMET_DEMO_FOLDER));
    FILE* out = tmpfile();
    {
        player::Player player(out);
        for (const std::string& line : script)
            if (line.compare(0, 5, "save ") != 0) player.Run(player::SplitWords(line));
    }
    SetCurrentDirectoryA(previous);
    rewind(out);
    std::vector<std::string> printed;
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, out)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        printed.push_back(line);
    }
    fclose(out);
    EXPECT_EQ(printed, LinesOf(GLIMMET_DEMO_EXPECTED));
}

}  // namespace
