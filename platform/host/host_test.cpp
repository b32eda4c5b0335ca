// The stand-in host and the player, seen through a probe plug-in that
// answers every call in a way a test can see.
#include <gtest/gtest.h>

#include <stdio.h>
#include <windows.h>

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

// --- the editor side ---------------------------------------------------------------

// A file that exists, for the file-open dialog to accept.
std::string ExistingFile() {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "probe_chosen.bmp";
    FILE* file = fopen(path.c_str(), "wb");
    if (file) fclose(file);
    return path;
}

TEST(PlayerEditor, TheFileDialogIsAnsweredFromTheQueue) {
    const std::string path = ExistingFile();
    // The probe's CreateObject keeps the chosen path after the header.
    const auto lines = Play({kLoad, "dialog file=" + path, "edit create 1 p size=300", "record 1 str@8",
                             "record 1 size", "record 1 u16@0"});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(_stricmp(lines[1].c_str(), path.c_str()), 0) << lines[1];
    EXPECT_EQ(lines[2], "300");
    EXPECT_EQ(lines[3], "300");
}

TEST(PlayerEditor, UnansweredDialogsAreCancelledAndBadAnswersStopThePlay) {
    // Nothing queued: cancelled (and noted on standard error); the play goes on.
    EXPECT_EQ(Play({kLoad, "edit create 1 p size=40", "edit create 2 p size=40"}),
              (std::vector<std::string>{"-1", "-1"}));
    // A path the dialog refuses: its message box and then the dialog itself
    // find nothing more queued and are cancelled.
    EXPECT_EQ(Play({kLoad, "dialog file=C:\\no\\such\\folder\\x.bmp", "edit create 1 p size=40"}),
              (std::vector<std::string>{"-1"}));
    const std::vector<std::vector<std::string>> refused = {
        {kLoad, "dialog 4321=x", "edit create 1 p size=40"},  // no such control
        {kLoad, "dialog press=999", "edit create 1 p size=40"},
        {kLoad, "dialog 20100"},                               // not ID=VALUE
        {kLoad, "dialog press=2", "edit create 1 p", "edit create 1 p"},  // id taken
        {kLoad, "edit popup 1 2020"},                          // no editor object 1
        {kLoad, "dialog press=2", "edit create 1 p", "record 1 u32@10"},  // past the 12 bytes
        {kLoad, "dialog press=2", "edit create 1 p", "record 1 f32@0"},
        {kLoad, "edit jump 1"},
    };
    for (const auto& script : refused) EXPECT_ANY_THROW(Play(script)) << script.back();
}

TEST(PlayerEditor, ConvertRenameAndPlayTheRecord) {
    const auto lines = Play({kLoad, "dialog press=2", "edit create 1 p size=40 str@8=old.bmp",
                             "edit convert 1", "record 1 u8@40", "record 1 size", "edit convert 1",
                             "edit names 1", "edit names 1 C:\\new\\place.bmp", "record 1 str@8",
                             "create 5 p 0 0 from 1", "header 5 X"});
    EXPECT_EQ(lines, (std::vector<std::string>{"-1", "44 2", "127", "44", "none", "old.bmp", "old.bmp",
                                               "C:\\new\\place.bmp", "2", "0"}));
}

TEST(PlayerEditor, TheEditorWindowIsReadLikeTheFrame) {
    EXPECT_EQ(Play({"frame 4 3 0x00FF00", "editor", "pixel 0 0", "frame", "pixel 0 0"}),
              (std::vector<std::string>{"0x00FF00", "0x00FF00"}));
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
