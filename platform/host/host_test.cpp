// The stand-in host and the player, seen through a probe plug-in that
// answers every call in a way a test can see.
#include <gtest/gtest.h>
#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

#include "play_lines.h"
#include "player.h"
#include "process_figures.h"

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
    const auto lines =
        Play({kLoad, "create 1 p 0 0", "expression 1 0 10 3", "expression 1 0", "text 1 1 42", "expression 1 3"});
    EXPECT_EQ(lines, (std::vector<std::string>{"3", "7", "0", "value 42", "1"}));
}

TEST(Player, RecordsHostCallsPerInstance) {
    const auto lines =
        Play({kLoad, "create 1 p 0 0", "create 2 p 0 0", "action 2 0", "action 1 2", "events", "events"});
    EXPECT_EQ(lines, (std::vector<std::string>{"3", "3", "0", "0", "generate 2 0", "redraw 2", "modal 1 begin",
                                               "modal 1 end", "end", "end"}));
}

TEST(Player, MouseMessagesReachTheWindowProcedureBeforeTheNextCommand) {
    const auto lines =
        Play({kLoad, "create 1 p 0 0", "mouse move 5 6", "mouse move 7 8", "mouse ldown 7 8", "expression 1 2"});
    EXPECT_EQ(lines.back(), "2");
}

TEST(Player, FrameFillAndPixels) {
    const auto lines = Play({"frame 4 3 0x0000FF", "pixel 0 0", "pixels 2 1 2 2", "pixel 9 9"});
    EXPECT_EQ(lines, (std::vector<std::string>{"0x0000FF", "0x0000FF 0x0000FF", "0x0000FF 0x0000FF", "0x000000"}));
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
        {kLoad, "create 1 p 0 0", "load p probe.dll"},  // its objects still call into it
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

// CreateObject writes a new object's defaults over the whole layout, so the
// host's record is never shorter than the layout, whatever its Size says: a
// Draw record of Size 12 still has its 18 bytes (the writes went past a
// 12-byte record into the heap's bookkeeping in the 32-bit lane).
TEST(PlayerEditor, ANewRecordHoldsTheWholeLayout) {
    EXPECT_EQ(Play({"load d Quorvel", "dialog press=2", "edit create 1 d size=12 version=0", "record 1 size",
                    "record 1 u16@0", "record 1 i16@16"}),
              (std::vector<std::string>{"-1", "18", "12", "0"}));
}

// press=none leaves the dialog open: the next answer goes to the same
// dialog, which then has both, and the queue is empty for the next one.
TEST(PlayerEditor, ADialogLeftOpenTakesTheNextAnswer) {
    EXPECT_EQ(Play({"load s sort", "dialog 1001=5 press=none", "dialog", "edit create 1 s", "record 1 i32@20",
                    "edit create 2 s"}),
              (std::vector<std::string>{"0", "5", "-1"}));
}

// The editor's help, asked for from a setup dialog, is a host call like the
// run-time ones; the dialog stays open for the next answer.
TEST(PlayerEditor, HelpAskedOfTheEditorIsReportedWithItsArguments) {
    EXPECT_EQ(Play({"load d Quorvel", "dialog press=20004", "dialog press=2", "edit create 1 d", "events"}),
              (std::vector<std::string>{"-1", "help 0 1 136455", "end"}));
}

TEST(PlayerEditor, UnansweredDialogsAreCancelledAndBadAnswersStopThePlay) {
    // Nothing queued: cancelled (and noted on standard error); the play goes on.
    EXPECT_EQ(Play({kLoad, "edit create 1 p size=40", "edit create 2 p size=40"}),
              (std::vector<std::string>{"-1", "-1"}));
    const std::vector<std::vector<std::string>> refused = {
        {kLoad, "dialog 4321=x", "edit create 1 p size=40"},  // no such control
        {kLoad, "dialog press=999", "edit create 1 p size=40"},
        {kLoad, "dialog 20100"},                      // not ID=VALUE
        {kLoad, "edit load 1 p", "edit load 1 p"},    // id taken
        {kLoad, "edit popup 1 2020"},                 // no editor object 1
        {kLoad, "edit load 1 p", "record 1 u32@10"},  // past the 12 bytes
        {kLoad, "edit load 1 p", "record 1 f32@0"},
        {kLoad, "edit jump 1"},
    };
    for (const auto& script : refused) EXPECT_ANY_THROW(Play(script)) << script.back();
}

TEST(PlayerEditor, ConvertRenameAndPlayTheRecord) {
    const auto lines = Play({kLoad, "edit load 1 p size=40 str@8=old.bmp", "edit convert 1", "record 1 u8@40",
                             "record 1 size", "edit convert 1", "edit names 1", "edit names 1 C:\\new\\place.bmp",
                             "record 1 str@8", "create 5 p 0 0 from 1", "header 5 X"});
    EXPECT_EQ(lines, (std::vector<std::string>{"44 2", "127", "44", "none", "old.bmp", "old.bmp", "C:\\new\\place.bmp",
                                               "2", "0"}));
}

// EnumElts gets the host's two image functions: each call they receive is
// printed with where its pointer lies in the record (the probe's second
// image lies outside it), a renumbering stays, and an error is undone.
TEST(PlayerEditor, EnumEltsCallsAreReportedOneByOne) {
    const std::string params = " 0 0x11111111 0x22222222 -> ";
    const auto lines = Play({kLoad, "edit load 1 p size=12 u16@10=4", "edit enum 1", "edit enum 1 0 7",
                             "record 1 u16@10", "edit enum 1 3 8", "record 1 u16@10"});
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "enum 10 4" + params + "0", "enum outside 0" + params + "0", "0",     // as it is
                         "enum 10 4" + params + "0", "enum outside 0" + params + "0", "0",     // renumbered ...
                         "7",                                                                  // ... in place
                         "enum 10 7" + params + "3", "undo 10 8" + params + "0", "3", "7"}));  // an error, undone
    EXPECT_ANY_THROW(Play({kLoad, "edit load 1 p", "edit enum 1 0 65536"}));
    EXPECT_ANY_THROW(Play({"load s sort", "edit load 1 s", "edit enum 2"}));
}

TEST(PlayerEditor, AStoredRecordIsLoadedAsItIs) {
    EXPECT_EQ(Play({kLoad, "edit load 1 p size=20 version=1 i32@8=-5", "record 1 size", "record 1 i32@8",
                    "record 1 u16@6", "edit convert 1", "record 1 i32@8"}),
              (std::vector<std::string>{"20", "-5", "1", "24 2", "-5"}));
}

TEST(PlayerEditor, TheEditorWindowIsReadLikeTheFrame) {
    EXPECT_EQ(Play({"frame 4 3 0x00FF00", "editor", "pixel 0 0", "frame", "pixel 0 0"}),
              (std::vector<std::string>{"0x00FF00", "0x00FF00"}));
}

// A scene in the sources writes its pictures into a build: a relative path
// lands in the output folder, an absolute one where it names.
TEST(Player, RelativePathsAreWrittenIntoTheOutputFolder) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "player_output\\", elsewhere = std::string(temp) + "absolute.bmp";
    CreateDirectoryA(folder.c_str(), nullptr);
    DeleteFileA((folder + "relative.bmp").c_str());
    DeleteFileA(elsewhere.c_str());
    player::PlayLines({"frame 4 3", "save relative.bmp", "save " + elsewhere}, folder);
    EXPECT_NE(GetFileAttributesA((folder + "relative.bmp").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA(elsewhere.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA((folder + "absolute.bmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

// What the catalogue says of an event decides what the player passes: a
// line whose arguments or result do not suit it is refused before any value
// is taken for what it is not.
TEST(Player, LinesThatMismatchTheCatalogueAreRefused) {
    const char* sort = "create 1 s 0 0 i32@20=5";
    const char* draw = "create 1 d 0 0 i16@8=10 i16@10=10";
    const char* glimmet = "create 1 g 0 0";
    const struct {
        const char* name;
        std::vector<std::string> script;
    } cases[] = {
        {"text of a number expression", {"load s sort", sort, "text 1 3"}},
        {"text of a number, fixed rows", {"load d Quorvel", draw, "text 1 2"}},
        {"number for a file name", {"load g Vistane", glimmet, "action 1 0 12345"}},
        {"text for a number", {"load s sort", sort, "action 1 0 \"1\" 5"}},
        {"text for an expression argument", {"load s sort", sort, "expression 1 0 \"1\""}},
        {"a library that is not a plug-in", {"load m morvane.dll"}},
    };
    for (const auto& c : cases) EXPECT_THROW(Play(c.script), std::exception) << c.name;

    // What suits the catalogue still plays.
    EXPECT_EQ(Play({"load d Quorvel", draw, "text 1 0", "expression 1 2"}),
              (std::vector<std::string>{"0", "interactive", "255"}));
    EXPECT_EQ(Play({"load g Vistane", glimmet, "text 1 0"}), (std::vector<std::string>{"0", ""}));
}

// A polygon left open when the queued mouse messages run out is given up
// (as when another window takes the mouse) instead of waiting for clicks no
// script line can send while the player waits.
TEST(Player, ADragLeftOpenEndsWithTheQueuedMessages) {
    const auto lines = Play({"load d Quorvel", "create 1 d 0 0 i16@8=100 i16@10=80", "action 1 7", "mouse ldown 10 10",
                             "mouse move 50 10", "mouse lup 50 10", "mouse move 60 40", "events", "action 1 2",
                             "mouse ldown 20 20", "mouse lup 20 20", "events"});
    EXPECT_EQ(lines.back(), "end");
}

// An alias names another library once its objects are gone; the one it
// named gets its Free calls first, so a new load starts counting afresh.
TEST(Player, AnAliasIsReusedOnceItsObjectsAreGone) {
    const auto lines =
        Play({kLoad, "create 1 p 0 0", "expression 1 3", "destroy 1", kLoad, "create 2 p 0 0", "expression 2 3"});
    EXPECT_EQ(lines, (std::vector<std::string>{"3", "1", "7", "3", "1"}));
}

// A plug-in call that fails still takes the instance off the frame, and the
// host's teardown destroys each remaining instance once.
TEST(Host, DestroyThatFailsStillRemovesOnlyItsInstance) {
    HMODULE partial = LoadLibraryA("probe_partial.dll");  // keeps its counter readable after the host
    ASSERT_NE(partial, nullptr);
    auto killCount = reinterpret_cast<int32_t(__stdcall*)()>(GetProcAddress(partial, MAKEINTRESOURCEA(100)));
    ASSERT_NE(killCount, nullptr);
    const int32_t before = killCount();
    {
        host::Host host;
        host::Plugin& plugin = host.Load("q", "probe_partial.dll");
        for (int id = 1; id <= 3; ++id) host.Create(id, plugin, 0, 0, std::vector<uint8_t>(12, 0));
        EXPECT_THROW(host.Destroy(1), std::runtime_error);
        EXPECT_EQ(host.Object(1), nullptr);
        EXPECT_NE(host.Object(2), nullptr);
        EXPECT_EQ(killCount() - before, 1);
    }
    EXPECT_EQ(killCount() - before, 3);
    FreeLibrary(partial);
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

namespace {

TEST(PlayerEditor, ARemovedObjectIsForgotten) {
    EXPECT_EQ(Play({kLoad, "edit load 1 p", "edit remove 1", "edit load 1 p size=20", "record 1 size"}),
              (std::vector<std::string>{"20"}));
    EXPECT_ANY_THROW(Play({kLoad, "edit load 1 p", "edit remove 1", "record 1 size"}));
    EXPECT_ANY_THROW(Play({kLoad, "edit remove 1"}));
}

// The figures a soak run follows grow with what the process takes and come
// back when it gives it back.
TEST(ProcessFigures, FollowWhatTheProcessHolds) {
    const host::ProcessFigures before = host::MeasureProcess();
    const SIZE_T committed = SIZE_T(4) << 20;
    void* memory = VirtualAlloc(nullptr, committed, MEM_COMMIT, PAGE_READWRITE);
    HANDLE events[10];
    HBRUSH brushes[10];
    for (int k = 0; k < 10; ++k) {
        events[k] = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        brushes[k] = CreateSolidBrush(COLORREF(k));
    }
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const host::ProcessFigures holding = host::MeasureProcess();
    EXPECT_GE(holding.privateBytes, before.privateBytes + committed);
    EXPECT_GE(holding.handles, before.handles + 10);
    EXPECT_GE(holding.gdiObjects, before.gdiObjects + 10);
    EXPECT_GT(holding.windows, before.windows);  // with the system's own windows for it
    DestroyWindow(window);
    for (int k = 0; k < 10; ++k) {
        CloseHandle(events[k]);
        DeleteObject(brushes[k]);
    }
    VirtualFree(memory, 0, MEM_RELEASE);
    const host::ProcessFigures after = host::MeasureProcess();
    EXPECT_LT(after.privateBytes, before.privateBytes + committed);
    EXPECT_EQ(after.handles, holding.handles - 10);
    EXPECT_EQ(after.gdiObjects, holding.gdiObjects - 10);
    EXPECT_EQ(after.windows, before.windows);
}

// A quoted argument is held for its call, not for the whole play: held so,
// a long play's texts piled up (a leak the soak run found), and each text
// added could move the ones before it while the call still read them.
TEST(Player, QuotedArgumentsAreHeldForTheirCallOnly) {
    FILE* nowhere = fopen("NUL", "w");
    ASSERT_NE(nowhere, nullptr);
    {
        player::Player player(nowhere);
        player.Run(player::SplitWords(kLoad));
        player.Run(player::SplitWords("create 1 p 0 0"));
        const std::vector<player::Word> call = player::SplitWords("action 1 1 4 \"a text longer than the short ones\"");
        for (int k = 0; k < 1000; ++k) player.Run(call);
        const uint64_t before = host::MeasureAddressSpace().committedPrivate;
        for (int k = 0; k < 50000; ++k) player.Run(call);
        EXPECT_LT(host::MeasureAddressSpace().committedPrivate, before + (256 << 10));
    }
    fclose(nowhere);
}

}  // namespace
