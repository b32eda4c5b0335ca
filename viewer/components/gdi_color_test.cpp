#include "components/gdi_color.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorToRGB, GivesSystemColoursAsTheSystemDefinesThem) {
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(SystemColor(COLOR_HIGHLIGHT)), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(ColorToRGB(clNavy), 0x800000u);
    EXPECT_EQ(ColorToRGB(clNone), 0xFFFFFFu);
}

}  // namespace
