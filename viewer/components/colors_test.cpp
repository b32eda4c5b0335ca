#include "components/colors.h"

#include <gtest/gtest.h>

#include "components/platform_error.h"

namespace {

class NavyText : public ::testing::TestWithParam<const char*> {};

TEST_P(NavyText, IsNavy) { EXPECT_EQ(StringToColor(GetParam()), 0x800000); }

// Mixed case, both hexadecimal prefixes and decimal must all meet in the same value; 8388608 is
// 0x800000.
INSTANTIATE_TEST_SUITE_P(Forms, NavyText,
                         ::testing::Values("clNavy", "clnavy", "CLNAVY", "$800000", "0x800000", "8388608"));

struct Named {
    const char* name;
    uint32_t value;
};

class NamedColour : public ::testing::TestWithParam<Named> {};

// Compared as unsigned because system colours are negative as Color: "clInfoBk", index 24, is
// expected as 0x80000018.
TEST_P(NamedColour, HasItsValue) { EXPECT_EQ(static_cast<uint32_t>(StringToColor(GetParam().name)), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Table, NamedColour,
                         ::testing::Values(Named{"clBlack", 0x000000}, Named{"clMaroon", 0x000080},
                                           Named{"clRed", 0x0000FF}, Named{"clTeal", 0x808000},
                                           Named{"clAqua", 0xFFFF00}, Named{"clWhite", 0xFFFFFF},
                                           Named{"clNone", 0x1FFFFFFF}, Named{"clScrollBar", 0x80000000},
                                           Named{"clbtnface", 0x8000000F}, Named{"clInfoBk", 0x80000018}));

TEST(StringToColor, NamesTheTextThatIsNoColour) {
    try {
        StringToColor("bleu marine");
        FAIL() << "no error";
    } catch (const PlatformError& error) { EXPECT_NE(error.Message().find(L"bleu marine"), std::wstring::npos); }
}

}  // namespace
