// The walk-through: a scene played with each value beside its line, the
// event in words, and the comments as headings.
#include "walk_through.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

namespace player {
namespace {

// Plays `lines` walking through them; returns what was shown.
std::string Walk(const std::vector<std::string>& lines) {
    FILE* shown = tmpfile();
    // The inner scope ends the player first and then the walk-through, which closes the capture
    // file but leaves this one open to be read.
    EXPECT_NE(shown, nullptr);
    {
        WalkThrough walk(shown);
        Player player(walk.Capture());
        for (const std::string& line : lines) walk.Play(player, line);
    }
    std::string text;
    // Needed between writing and reading one stream, besides going back to the start.
    rewind(shown);
    for (int c; (c = fgetc(shown)) != EOF;) text += char(c);
    fclose(shown);
    return text;
}

// The line of the walk-through that shows `command`.
std::string LineOf(const std::string& shown, const std::string& command) {
    // The two blanks are the indent Command puts before a line. The first match is taken, so a
    // command that begins like an earlier one would find that earlier line.
    const size_t at = shown.find("  " + command);
    if (at == std::string::npos) return "(not shown)";
    return shown.substr(at, shown.find('\n', at) - at);
}

TEST(WalkThrough, CommentsBecomeHeadingsAndValuesStandBesideTheirLines) {
    const std::string shown = Walk({
        "# An array of two elements.",
        "load s sort",
        "create 1 s 0 0 i32@20=2",
        "",
        "# Reading it:",
        "# the first element.",
        "expression 1 0 1",
    });
    // "load" yields no value and no sentence, so it stands bare. The "create" line is 25
    // characters long and is padded to 36 before its value; the "expression" line reaches 40 with
    // its value and is padded to 50 before the sentence. The two comments in a row share one
    // heading, with a single blank line above it.
    EXPECT_EQ(shown,
              "\nAn array of two elements.\n"
              "  load s sort\n"
              "  create 1 s 0 0 i32@20=2           -> 0\n"
              "\nReading it:\nthe first element.\n"
              "  expression 1 0 1                  -> 0          # GetValue(1)\n");
}

TEST(WalkThrough, SeveralValuesGoBelowTheLine) {
    const std::string shown = Walk({"load s sort", "menu s conditions"});
    // A lone value would stand after "->" on the command's own line, so finding the first one
    // below it, indented by eight blanks, shows that several were printed.
    EXPECT_NE(shown.find("  menu s conditions\n        26000 Compare to unsorted array\n"), std::string::npos) << shown;
}

TEST(WalkThrough, EventsAreWordedAsTheEventEditorShowsThem) {
    const std::string shown = Walk({
        "load s sort",
        "load g Vistane",
        "create 1 s 0 0 i32@20=5",
        "create 2 g 0 0",
        "action 1 1 1 5",
        "condition 1 3",
        "condition 1 0 2 0",
        "action 2 4 90",
        "action 2 3 64 48",
        "text 2 0",
    });
    // The sentence is searched for within the line, so neither the columns nor the value matter
    // here.
    struct Case {
        const char* command;
        const char* sentence;
    };
    // In "condition 1 0 2 0" the words after the code are 2 and 0; the 0 falls on the comparison
    // parameter, which Sentence shows as nothing.
    const Case cases[] = {
        {"action 1 1 1 5", "# Sort array increasing from 1 to 5"},
        {"condition 1 3", "# object 1: Array has been sorted"},
        {"condition 1 0 2 0", "# object 1: Value number 2"},  // the comparison is the host's
        {"action 2 4 90", "# Set Angle to 90\xC2\xB0"},       // in UTF-8
        {"action 2 3 64 48", "# Set Size to (64, 48)"},
        {"text 2 0", "# picture name$()"},
    };
    for (const Case& c : cases) {
        const std::string line = LineOf(shown, c.command);
        EXPECT_NE(line.find(c.sentence), std::string::npos) << line;
    }
}

TEST(WalkThrough, AFailingLineIsShownBeforeItsErrorGoesOn) {
    FILE* shown = tmpfile();
    ASSERT_NE(shown, nullptr);
    {
        // Walk is not used here: the exception would leave it before it could return the text
        // shown.
        WalkThrough walk(shown);
        Player player(walk.Capture());
        // No object 9 has been created, so the command cannot run.
        EXPECT_THROW(walk.Play(player, "action 9 0"), std::exception);
    }
    std::string text;
    rewind(shown);
    for (int c; (c = fgetc(shown)) != EOF;) text += char(c);
    fclose(shown);
    // With neither value nor sentence the line gets no padding, hence the newline right after the
    // command.
    EXPECT_EQ(text, "  action 9 0\n");
}

}  // namespace
}  // namespace player
