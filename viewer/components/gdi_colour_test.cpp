#include "components/gdi_colour.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourToRGB, GivesSystemColoursAsTheSystemDefinesThem) {
    EXPECT_EQ(ColourToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColourToRGB(SystemColour(COLOR_HIGHLIGHT)), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(ColourToRGB(clNavy), 0x800000u);
    EXPECT_EQ(ColourToRGB(clNone), 0xFFFFFFu);
}

}  // namespace
