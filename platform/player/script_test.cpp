/*
 * Checks the script reader on literal lines and values, without a player or a plug-in. Splitting
 * and number parsing are tested alone, while the field tests chain ParseFieldAssignment and
 * ApplyField on a 24-byte record and look at the bytes left in it.
 */
#include "script.h"

#include <gtest/gtest.h>

namespace player {
namespace {

TEST(SplitWords, BlanksQuotesAndComments) {
    // The doubled backslashes are C++ escapes; the script line holds single ones, which SplitWords
    // leaves alone.
    const auto words = SplitWords("  action 1 0 \"C:\\pics\\a b.jpg\"  # load it");
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0].text, "action");
    EXPECT_FALSE(words[2].quoted);
    EXPECT_EQ(words[3].text, "C:\\pics\\a b.jpg");
    EXPECT_TRUE(words[3].quoted);
    EXPECT_TRUE(SplitWords("# only a comment").empty());
    EXPECT_EQ(SplitWords("text 1 \"\"")[2].text, "");
}

// Lines that cannot be split are errors, never a loop: a NUL byte comes from
// a binary or UTF-16 file.
TEST(SplitWords, LinesThatCannotBeSplitAreErrors) {
    // Lengths are given because a std::string made from a plain literal would stop at its first
    // NUL. In the second line the twelfth character is the NUL itself, so one at the very end is
    // covered too.
    const std::string lines[] = {
        "action 1 0 \"open",  std::string("load s sort\0", 12),      std::string("load\0s sort", 12),
        std::string("\0", 1), std::string("l\0o\0a\0d\0 \0s\0", 12),  // UTF-16
    };
    for (const std::string& line : lines) EXPECT_THROW(SplitWords(line), ScriptError) << line.size();
}

// Both ends of the range are tried with their neighbours: 0xFFFFFFFF passes and 4294967296 does
// not, -2147483648 passes and -2147483649 does not. The value of a refused form is not looked at.
TEST(ParseInteger, AcceptedAndRefusedForms) {
    struct Case {
        const char* text;
        bool valid;
        int64_t value;
    } cases[] = {
        {"12", true, 12},
        {"-3", true, -3},
        {"0x1F", true, 31},
        {"0xFFFFFFFF", true, 0xFFFFFFFFll},
        {"-2147483648", true, -2147483648ll},
        {"-2147483649", false, 0},
        {"4294967296", false, 0},
        {"", false, 0},
        {"12a", false, 0},
        {"0x", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        if (c.valid)
            EXPECT_EQ(ParseInteger(c.text, "n"), c.value) << c.text;
        else
            EXPECT_THROW(ParseInteger(c.text, "n"), ScriptError) << c.text;
    }
}

TEST(Fields, WrittenLittleEndianWithinTheRecord) {
    // The 0xAA filling makes writes visible: byte 12 can be 0 only through the NUL stored after
    // "ab" at 10 and 11.
    std::vector<uint8_t> record(24, 0xAA);
    ApplyField(record, ParseFieldAssignment(Word{"i32@20=-2", false}));
    EXPECT_EQ(record[20], 0xFE);
    EXPECT_EQ(record[23], 0xFF);
    ApplyField(record, ParseFieldAssignment(Word{"u16@8=0x1234", false}));
    EXPECT_EQ(record[8], 0x34);
    EXPECT_EQ(record[9], 0x12);
    ApplyField(record, ParseFieldAssignment(Word{"str@10=ab", false}));
    EXPECT_EQ(record[10], 'a');
    EXPECT_EQ(record[12], 0);
}

TEST(Fields, ThatDoNotFitAreRefused) {
    std::vector<uint8_t> record(24, 0);
    // One byte too many in both cases: 21 + 4 and 20 + 5 make 25, and the record has 24.
    EXPECT_THROW(ApplyField(record, ParseFieldAssignment(Word{"i32@21=1", false})), ScriptError);
    EXPECT_THROW(ApplyField(record, ParseFieldAssignment(Word{"str@20=abcde", false})), ScriptError);
    // A text that exactly fills the rest of the record is written without its NUL.
    ApplyField(record, ParseFieldAssignment(Word{"str@20=abcd", false}));
    EXPECT_EQ(record[23], 'd');
    // These two are refused while parsing, for an unknown type and for a missing '='.
    EXPECT_THROW(ParseFieldAssignment(Word{"f32@0=1", false}), ScriptError);
    EXPECT_THROW(ParseFieldAssignment(Word{"i32@8", false}), ScriptError);
}

}  // namespace
}  // namespace player
