// The stand-in host and the player, seen through a probe plug-in that
// answers every call in a way a test can see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_lines.h"
#include "player.h"

namespace {

std::vector<std::string> Play(const std::vector<std::string>& script) { return player::PlayLines(script); }

const char* kLoad = "load p probe.dll";

TEST(Player, CreatesFromTheEditStructureAndKeepsFailedInstances) {
    const auto lines = Play({kLoad,
                             "create 1 p 10 20 i32@8=5",  // prints the EditStructure's Version
                             "create 2 p 0 0 version=9",
                             "create 3 p 0 0 i32@8=-1",  // creation fails ...
                             "action 3 1 4 \"abc\"",     // ... but its routines still answer
                             "header 1 X", "header 1 Y", "destroy 1"});
    EXPECT_EQ(lines, (std::vector<std::string>{"3", "9", "-1", "7", "10", "20", "7"}));
}

TEST(Player, ExpressionsReadQueuedParametersInOrder) {
    const auto lines = Play({kLoad, "create 1 p 0 0", "expression 1 0 10 3", "expression 1 0", "text 1 1 42",
                             "expression 1 3"});
    EXPECT_EQ(lines, (std::vector<std::string>{"3", "7", "0", "value 42", "1"}));
}

TEST(Player, RecordsHostCallsPerInstance) {
    const auto lines =
        Play({kLoad, "create 1 p 0 0", "create 2 p 0 0", "action 2 0", "action 1 2", "events", "events"});
    EXPECT_EQ(lines, (std::vector<std::string>{"3", "3", "0", "0", "generate 2 0", "redraw 2", "modal 1 begin",
                                               "modal 1 end", "end", "end"}));
}

TEST(Player, MouseMessagesReachTheWindowProcedureBeforeTheNextCommand) {
    const auto lines = Play({kLoad, "create 1 p 0 0", "mouse move 5 6", "mouse move 7 8", "mouse ldown 7 8",
                             "expression 1 2"});
    EXPECT_EQ(lines.back(), "2");
}

TEST(Player, FrameFillAndPixels) {
    const auto lines = Play({"frame 4 3 0x0000FF", "pixel 0 0", "pixels 2 1 2 2", "pixel 9 9"});
    EXPECT_EQ(lines, (std::vector<std::string>{"0x0000FF", "0x0000FF 0x0000FF", "0x0000FF 0x0000FF",
                                               "0x000000"}));
}

TEST(Player, BadLinesAreRefusedWithAReason) {
    const std::vector<std::vector<std::string>> scripts = {
        {"jump 1"},
        {kLoad, "create 1 p 0 0 i32@10=1"},  // past the 12-byte record
        {kLoad, "create 1 p 0 0", "action 1 9"},
        {kLoad, "create 1 p 0 0", "action 2 0"},
        {"load q no-such-plugin.dll"},
        {kLoad, "create 1 p 0 0", "header 1 Direction"},  // a 152-byte header has none
        {"frame 0 10"},
        {kLoad, "create 1 p 0 zero"},
    };
    for (const auto& script : scripts) EXPECT_ANY_THROW(Play(script)) << script.back();
}

TEST(Host, InitializeOncePerPluginAndFreeAtTheEnd) {
    host::Host host;
    host::Plugin& probe = host.Load("p", "probe.dll");
    std::vector<uint8_t> edit(12, 0);
    host.Create(1, probe, 0, 0, edit);
    host.Create(2, probe, 0, 0, edit);
    EXPECT_EQ(host.Expression(1, 3), 1);
    EXPECT_THROW(host.Expression(3, 3), std::runtime_error);
}

}  // namespace
