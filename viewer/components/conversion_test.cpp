/*
 * Checks TrySettingToInt, and through it TryStrToInt, with one table of accepted texts and their
 * values and one of refused texts. The tables hold the limits of the 32-bit range and the texts
 * just beyond them.
 */
#include "components/conversion.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Number {
    const char* text;
    int32_t value;
};

class NumberText : public ::testing::TestWithParam<Number> {};

TEST_P(NumberText, ReadsTheValue) {
    int32_t value = 0;
    ASSERT_TRUE(TrySettingToInt(GetParam().text, value)) << GetParam().text;
    EXPECT_EQ(value, GetParam().value);
}

// "-$10" shows that the sign comes before the base mark, and "007" that leading zeros do not
// change the base.
INSTANTIATE_TEST_SUITE_P(Forms, NumberText,
                         ::testing::Values(Number{"12", 12}, Number{"  -7", -7}, Number{"\t+5", 5}, Number{"$1F", 31},
                                           Number{"0x1f", 31}, Number{"0X10", 16}, Number{"-$10", -16},
                                           Number{"8388608", 0x800000}, Number{"$FFFFFFFF", -1},
                                           Number{"2147483647", INT_MAX}, Number{"-2147483648", INT_MIN},
                                           Number{"007", 7}));

class NotANumber : public ::testing::TestWithParam<const char*> {};

TEST_P(NotANumber, IsRefusedAndLeavesTheValue) {
    // A start value that must survive the call, which shows that a refusal writes nothing to the
    // output.
    int32_t value = 99;
    EXPECT_FALSE(TrySettingToInt(GetParam(), value));
    EXPECT_EQ(value, 99);
}

// The last decimal text is too long even for 64 bits; it is refused at the digit that passes the
// limit, before the sum could wrap.
INSTANTIATE_TEST_SUITE_P(Forms, NotANumber,
                         ::testing::Values("", "  ", "0x", "$", "-", "abc", "12a", "1 2", "--1", "$G",
                                           " 0x10" /* 0x counts only at the very start */, "-0x10", "0x-1",
                                           "2147483648", "-2147483649", "$100000000", "99999999999999999999999"));

}  // namespace
