// The Sort object's event catalogue, looked up through the player as the
// editor would: menus, codes from menu ids, display strings, titles and
// EventInfos.
#include <stdio.h>
#include <string.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host.h"
#include "play_lines.h"
#include "player.h"

namespace {

using Lines = std::vector<std::string>;

// Loads the Sort plug-in as S, plays the lines and returns what they printed.
Lines Play(const Lines& script) {
    // The player's output goes through a temporary file, which the C library removes once it is
    // closed.
    FILE* out = tmpfile();
    {
        // The inner block destroys the player before the file is read back, so the stream outlives
        // its writer and anything printed on destruction is captured too.
        player::Player player(out);
        // S has to exist before the script's lines can name it. Loading must print nothing, since
        // the expected results hold only the script's output.
        player.Run(player::SplitWords("load S sort"));
        for (const std::string& line : script) player.Run(player::SplitWords(line));
    }
    // A stream opened for update needs a repositioning call between writing and reading; this one
    // also flushes what was written.
    rewind(out);
    Lines lines;
    char buffer[1024];
    // A printed line of more than 1023 characters would come back as several entries.
    while (fgets(buffer, sizeof buffer, out)) {
        std::string line(buffer);
        // Only the line end goes. An empty printed line stays as an empty string, which is how a
        // missing title or display string shows up in the results.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    fclose(out);
    return lines;
}

// The menu called `name` in the menus file shared with the resource check.
Lines ExpectedMenu(const std::string& name) {
    // Collects the lines between the header of the wanted menu and the next header, in file order.
    Lines lines;
    bool inMenu = false;
    for (const std::string& line : player::ReadLines(SORT_MENUS)) {
        if (line.empty() || line[0] == '#') continue;
        // Every header line switches collecting on or off, so another menu's header ends the
        // section. The comparison includes the space after the name: for "actions" it takes the 8
        // characters from index 5 and wants "actions ", so a longer name that merely starts the
        // same way does not match, nor does a header that ends right after the name.
        if (line.rfind("menu ", 0) == 0)
            inMenu = line.compare(5, name.size() + 1, name + " ") == 0;
        else if (inMenu)
            lines.push_back(line);
    }
    return lines;
}

TEST(SortCatalogue, MenusComeBackWithTheirSubmenus) {
    for (const char* menu : {"conditions", "actions", "expressions"}) {
        SCOPED_TRACE(menu);
        const Lines expected = ExpectedMenu(menu);
        // Without this, a misspelt or missing section would give an empty list, which a menu that
        // prints nothing would match.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Play({std::string("menu S ") + menu}), expected);
    }
}

// The code is the row's place in its table, not something computed from the id: 27010 has no row,
// so 27015 gets code 2, straight after 27005 with code 1. In the last case 0x10000 + 25030 is
// 90566, whose low 16 bits are 25030 again, hence code 6.
TEST(SortCatalogue, CodesFromMenuIds) {
    const struct {
        const char* kind;
        int menuId;
        int code;
    } cases[] = {
        {"conditions", 26000, 0},
        {"conditions", 26005, 1},
        {"conditions", 26010, 2},
        {"conditions", 26015, 3},
        {"actions", 25000, 0},
        {"actions", 25005, 1},
        {"actions", 25010, 2},
        {"actions", 25015, 3},
        {"actions", 25020, 4},
        {"actions", 25025, 5},
        {"actions", 25030, 6},
        {"expressions", 27000, 0},
        {"expressions", 27005, 1},
        {"expressions", 27015, 2},
        {"expressions", 27020, 3},
        {"expressions", 27025, 4},
        {"expressions", 27030, 5},
        {"expressions", 27035, 6},
        {"expressions", 27040, 7},
        // Ids no row has, another kind's id, and a separator's 0.
        {"expressions", 27010, -1},
        {"conditions", 25000, -1},
        {"actions", 26000, -1},
        {"actions", 0, -1},
        // Only the low 16 bits count.
        {"actions", 0x10000 + 25030, 6},
    };
    // Each case plays in a player of its own, so no result depends on an earlier lookup.
    for (const auto& c : cases)
        EXPECT_EQ(Play({"code S " + std::string(c.kind) + " " + std::to_string(c.menuId)}),
                  Lines{std::to_string(c.code)})
            << c.kind << " " << c.menuId;
}

// Results are matched by position: 4 conditions, 7 actions and 8 expressions, then an empty line
// for action 7, one past the last code. A new event shifts the lines after it and turns that last
// query into a valid one.
TEST(SortCatalogue, DisplayStrings) {
    const Lines script = {
        "string S conditions 0",  "string S conditions 1",  "string S conditions 2",  "string S conditions 3",
        "string S actions 0",     "string S actions 1",     "string S actions 2",     "string S actions 3",
        "string S actions 4",     "string S actions 5",     "string S actions 6",     "string S expressions 0",
        "string S expressions 1", "string S expressions 2", "string S expressions 3", "string S expressions 4",
        "string S expressions 5", "string S expressions 6", "string S expressions 7",
        "string S actions 7",  // a code the table does not hold
    };
    EXPECT_EQ(Play(script), (Lines{
                                "11%s: Value number %s %s",
                                "11%s: Sorted value number %s %s",
                                "11%s: Address value number %s %s",
                                "10%s: Array has been sorted",
                                "01Set %s to %s",
                                "01Sort array increasing from %s to %s",
                                "01Resize array to %s",
                                "00Clear arrays",
                                "01Add to %s with %s",
                                "01Sub from %s with %s",
                                "01Sort array decreasing from %s to %s",
                                "GetValue(",
                                "GetSort(",
                                "GetAddress(",
                                "ArraySize(",
                                "FindUnsorted(",
                                "FindSorted(",
                                "FindIndex(",
                                "NoItems(",
                                "",
                            }));
}

// Condition and action queries give the code and then the zero-based parameter; expression queries
// give the code alone. Where the row's title is 0 the menu text appears, as "Set value" for
// parameter 1 of action 0.
TEST(SortCatalogue, ParameterTitlesFallBackToTheMenuText) {
    const struct {
        const char* query;
        const char* title;
    } cases[] = {
        {"conditions 0 0", "Array in one-based"},
        {"conditions 0 1", "Compare to unsorted array"},
        {"conditions 1 1", "Compare to sorted array"},
        {"conditions 2 0", "Array in one-based"},
        {"conditions 2 1", "Compare to sorted address array"},
        {"actions 0 0", "Array in one-based"},
        {"actions 0 1", "Set value"},
        {"actions 1 0", "From... (One-based)"},
        {"actions 1 1", "To..."},
        {"actions 2 0", "Resize to..."},
        {"actions 4 1", "Add value"},
        {"actions 5 1", "Sub value"},
        {"actions 6 0", "From... (One-based)"},
        {"actions 6 1", "To..."},
        {"expressions 0", "Get value from unsorted array"},
        {"expressions 2", "Get value from address array"},
        {"expressions 6", "Find value in address array"},
        // Parameters the rows do not have get no title.
        {"conditions 3 0", ""},
        {"actions 2 1", ""},
        {"actions 3 0", ""},
        {"expressions 3", ""},
        {"expressions 7", ""},
        {"actions 9 0", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Play({std::string("title S ") + c.query}), Lines{c.title}) << c.query;
}

// Each line is the code, the flags, the parameter count, the kinds and then the titles. Action 1
// prints "1 0 2 22 22 5010 5011": no flags, two parameters of kind 22 and a title for each. A
// title of 0 is printed as 0 here, without the fallback to the menu text. Expression 8 lies past
// the last code, 7, and has no infos.
TEST(SortCatalogue, EventInfos) {
    const Lines script = {
        "infos S conditions 0",  "infos S conditions 3",  "infos S actions 0",     "infos S actions 1",
        "infos S actions 2",     "infos S actions 3",     "infos S actions 6",     "infos S expressions 0",
        "infos S expressions 3", "infos S expressions 7", "infos S expressions 8",
    };
    EXPECT_EQ(Play(script), (Lines{
                                "0 32 2 22 23 5001 0",
                                "3 544 0",
                                "0 0 2 22 22 5008 0",
                                "1 0 2 22 22 5010 5011",
                                "2 0 1 22 5013",
                                "3 0 0",
                                "6 0 2 22 22 5020 5021",
                                "0 0 1 1 0",
                                "3 0 0",
                                "7 0 0",
                                "(none)",
                            }));
}

}  // namespace

namespace {

// Buffers are filled up to their size (its low 16 bits), NUL included.
TEST(SortCatalogue, TextsStopAtTheBufferSize) {
    host::Host host(16, 16);
    host::Plugin& plugin = host.Load("S", "sort");
    const intptr_t context = reinterpret_cast<intptr_t>(host.Editor());
    const struct {
        int ordinal;
        std::vector<intptr_t> arguments;  // before the buffer
        // The size passed to the plug-in, which may differ from the real 16 bytes of the buffer:
        // 0x10000 + 5 must act as 5, and 100 is harmless only because "ArraySize(" needs 11 bytes.
        intptr_t size;
        const char* text;
        // Characters written, without the NUL: size 5 leaves room for "10%s" and returns 4, size 4
        // cuts "Set value" to "Set" and returns 3.
        intptr_t result;
    } cases[] = {
        {host::OrdGetConditionString, {context, 3}, 5, "10%s", 4},
        {host::OrdGetConditionString, {context, 3}, 0x10000 + 5, "10%s", 4},
        {host::OrdGetActionTitle, {context, 1, 0}, 5, "From", 4},
        {host::OrdGetActionTitle, {context, 0, 1}, 4, "Set", 3},  // the menu text
        {host::OrdGetExpressionString, {context, 3}, 100, "ArraySize(", 10},
    };
    for (const auto& c : cases) {
        char buffer[16];
        // The filler makes a byte the plug-in did not write recognisable afterwards.
        memset(buffer, '#', sizeof buffer);
        std::vector<intptr_t> arguments = c.arguments;
        arguments.push_back(reinterpret_cast<intptr_t>(buffer));
        arguments.push_back(c.size);
        intptr_t result = 0;
        // Call is given its arguments as a braced list, so each count has its own branch: 2 + 2
        // for the strings, 3 + 2 for the titles, which also name a parameter. A case with another
        // count needs a new branch, or nothing is called.
        switch (arguments.size()) {
            case 4: result = plugin.Call(c.ordinal, {arguments[0], arguments[1], arguments[2], arguments[3]}); break;
            case 5:
                result = plugin.Call(c.ordinal, {arguments[0], arguments[1], arguments[2], arguments[3], arguments[4]});
                break;
        }
        EXPECT_STREQ(buffer, c.text) << "ordinal " << c.ordinal;
        EXPECT_EQ(result, c.result) << "ordinal " << c.ordinal;
        // Looks at the first byte after the NUL, index 5 for "10%s". Expected texts must stay
        // within 14 characters for that index to lie inside the buffer.
        EXPECT_EQ(buffer[strlen(c.text) + 1], '#') << "nothing written past the text";
    }
}

}  // namespace
