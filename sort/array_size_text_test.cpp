/*
 * Runs ParseArraySize and FormatArraySize over tables of inputs that cover signs, blanks, trailing
 * text and the 32-bit limits.
 */
#include "array_size_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ArraySizeText, ParsesTheNumberAtTheStart) {
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"12", 12},
        {" 7abc", 7},
        {"\t 42", 42},
        {"+5", 5},
        {"007", 7},
        {"-3", 0},  // a size is never negative
        {"-0", 0},
        {"abc", 0},  // no number
        {"", 0},
        {"   ", 0},
        {"- 4", 0},  // the sign must touch the digits
        {"1 2", 1},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},  // too large: the largest size
        {"99999999999999999999999", 2147483647},
        {"-99999999999999999999999", 0},
    };
    // The quoted input in the message tells which row failed, even when it is empty or only
    // blanks.
    for (const auto& c : cases) EXPECT_EQ(ParseArraySize(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ArraySizeText, FormatsDecimal) {
    char buffer[16];
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{0, "0"}, {12, "12"}, {-5, "-5"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        FormatArraySize(c.value, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.text);
        // Reading the written text gives the value back, except that a negative one comes back as
        // 0: -5 is written as "-5" and read as 0.
        EXPECT_EQ(ParseArraySize(buffer), c.value < 0 ? 0 : c.value);
    }
}

}  // namespace
