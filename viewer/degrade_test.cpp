/*
 * Draws bands into an off-screen bitmap and reads single pixels back. The parameterised tests
 * check the mix and its rounding at chosen rows, the others check system colours, edges and
 * degenerate heights. Each test makes its own bitmap, so nothing carries over.
 */
#include "degrade.h"

#include <gtest/gtest.h>

#include "components/bitmap.h"
#include "gdi_scope.h"

namespace {

// A title bar's bitmap, 100 x 26, first filled with a colour no band uses.
class Band {
public:
    explicit Band(int height = 26) {
        bitmap_.SetSize(100, height);
        const GdiBrush fill(CreateSolidBrush(kUntouched));
        RECT all{0, 0, 100, height};
        FillRect(bitmap_.Dc(), &all, fill.get());
    }
    // The default zone is 26 high and so draws 27 lines; the last, at y = 26, falls below the
    // bitmap.
    void Draw(Colour start, Colour end, RECT zone = RECT{0, 0, 100, 26}) {
        Canvas canvas(bitmap_, nullptr);
        Degrade(zone, canvas, start, end);
    }
    // One column can stand for the row, since a line has a single colour.
    COLORREF Row(int y) { return bitmap_.PixelAt(50, y); }
    COLORREF At(int x, int y) { return bitmap_.PixelAt(x, y); }
    static constexpr COLORREF kUntouched = RGB(1, 2, 3);

private:
    Bitmap bitmap_;
};

// Colours are written 0xBBGGRR, so 0x0000FF is red.
struct Row {
    Colour start;
    Colour end;
    int y;
    COLORREF colour;
};

class BandRow : public ::testing::TestWithParam<Row> {};

// Row y shows the mix for k = y - 1: row 14 has k = 13, exactly half of 26.
TEST_P(BandRow, HasTheColourOfTheMixOneLineEarlier) {
    Band band;
    band.Draw(GetParam().start, GetParam().end);
    EXPECT_EQ(band.Row(GetParam().y), GetParam().colour);
}

// Row 25 has k = 24: 24 * 255 / 26 = 235.4 gives 235, which is 0xEB.
INSTANTIATE_TEST_SUITE_P(BlackToWhite, BandRow,
                         ::testing::Values(Row{clBlack, clWhite, 0, 0x000000}, Row{clBlack, clWhite, 1, 0x000000},
                                           Row{clBlack, clWhite, 2, 0x0A0A0A},   // 255 / 26 = 9.8
                                           Row{clBlack, clWhite, 14, 0x808080},  // 127.5 rounds to the even 128
                                           Row{clBlack, clWhite, 25,
                                               0xEBEBEB}));  // the lowest row stops short of white

INSTANTIATE_TEST_SUITE_P(HalvesToEven, BandRow,
                         ::testing::Values(Row{clBlack, 0x000001, 14, 0x000000},    // 0.5 -> 0
                                           Row{clBlack, 0x000003, 14, 0x000002},    // 1.5 -> 2
                                           Row{clBlack, 0x000005, 14, 0x000002},    // 2.5 -> 2
                                           Row{clBlack, 0x000500, 14, 0x000200}));  // the same in green

// Both halves of the middle line round up to 128: the channel shows 255
// instead of carrying into the next one.
INSTANTIATE_TEST_SUITE_P(FullChannel, BandRow,
                         ::testing::Values(Row{clWhite, clWhite, 14, 0xFFFFFF}, Row{0x0000FF, 0x0000FF, 14, 0x0000FF}));

// Navy's blue is 128, and 128 * k / 26 never ends in one half, so the two rounded shares always
// add up to 128 again.
TEST(Degrade, NavyToNavyIsNavyOnEveryRow) {
    Band band;
    band.Draw(clNavy, clNavy);
    for (int y = 0; y < 26; ++y) EXPECT_EQ(band.Row(y), 0x800000u) << "row " << y;
}

TEST(Degrade, ASystemColourShowsAsTheSystemDefinesIt) {
    Band system, plain;
    system.Draw(clBtnFace, clBlack);
    plain.Draw(static_cast<Colour>(GetSysColor(COLOR_BTNFACE)), clBlack);
    EXPECT_EQ(system.Row(0), GetSysColor(COLOR_BTNFACE));
    for (int y = 0; y < 26; ++y) EXPECT_EQ(system.Row(y), plain.Row(y)) << "row " << y;
}

// LineTo leaves out its end point, so with a right edge of 60 the last pixel drawn is 59.
TEST(Degrade, CoversTheWholeWidthAndStopsAtItsRightEdge) {
    Band band;
    band.Draw(clNavy, clNavy, RECT{10, 0, 60, 26});
    EXPECT_EQ(band.At(9, 3), Band::kUntouched);
    EXPECT_EQ(band.At(10, 3), 0x800000u);
    EXPECT_EQ(band.At(59, 3), 0x800000u);
    EXPECT_EQ(band.At(60, 3), Band::kUntouched);
}

TEST(Degrade, ANegativeHeightDrawsNothingAndAZeroHeightOneLine) {
    Band band;
    band.Draw(clNavy, clWhite, RECT{0, 5, 100, 4});
    for (int y = 0; y < 26; ++y) EXPECT_EQ(band.Row(y), Band::kUntouched) << "row " << y;
    // With n = 0 the loop runs once, drawing row 5 in the start colour. The bitmap is still
    // untouched from the first call.
    band.Draw(clNavy, clWhite, RECT{0, 5, 100, 5});
    EXPECT_EQ(band.Row(5), 0x800000u);
    EXPECT_EQ(band.Row(6), Band::kUntouched);
}

}  // namespace
