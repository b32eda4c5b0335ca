// The demo scene demo/sort.txt, played through the player, prints what
// sort/demo_sort.expected holds, line for line.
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

TEST(SortDemo, PlaysAsExpected) {
    const std::vector<std::string> script = LinesOf(SORT_DEMO_SCRIPT);
    ASSERT_FALSE(script.empty()) << SORT_DEMO_SCRIPT;
    FILE* out = tmpfile();
    {
        player::Player player(out);
        for (const std::string& line : script) player.Run(player::SplitWords(line));
    }
    rewind(out);
    std::vector<std::string> printed;
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, out)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        printed.push_back(line);
    }
    fclose(out);
    EXPECT_EQ(printed, LinesOf(SORT_DEMO_EXPECTED));
}

}  // namespace
