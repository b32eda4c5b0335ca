// The paint step on a real window: title band, caption, buttons, edge bands.
#include <algorithm>

#include "testing/window_test.h"

namespace {

class PaintStep : public WindowTest {
protected:
    // A pixel of the title bar, in the bar's own coordinates.
    COLORREF BarPixel(int x, int y) {
        // The bar is read through the panel's window, so its own position is added: with the bar
        // at (1, 1), its pixel (400, 0) is (401, 1) there. The form has to be open first.
        return PixelOf(form->Panel1->Handle(), form->BarTitre->Left() + x, form->BarTitre->Top() + y);
    }
};

// From row 1 on, row n shows step n - 1 of 26: row 14 is 13 * 255 / 26 = 127.5, and row 25 is 24 *
// 255 / 26 = 235.4, or 0xEB. Column 400 lies between the short caption and the buttons, which
// start at 607, so only the gradient is read.
TEST_F(PaintStep, ABlackToWhiteBandShowsOnEachRowTheMixOfTheRowBefore) {
    skin.WriteIni("[SKIN]\r\nTitre=A\r\nCTitre1=clBlack\r\nCTitre2=clWhite\r\n");
    Open();
    const struct {
        int row;
        COLORREF colour;
    } rows[] = {{0, 0x000000},
                {1, 0x000000},
                {2, 0x0A0A0A},    // 255 / 26 = 9.8
                {14, 0x808080},   // 127.5 rounds to the even 128: the middle grey
                {25, 0xEBEBEB}};  // the lowest row stops short of white
    for (const auto& r : rows) EXPECT_EQ(BarPixel(400, r.row), r.colour) << "row " << r.row;
}

TEST_F(PaintStep, ANavyBandIsNavyOnEveryRow) {
    // The lower-case clnavy has to give the same colour as clNavy; otherwise FormCreate would end
    // there with CouleurTitre2 at 0, and the rows would fade to black.
    skin.WriteIni("[SKIN]\r\nTitre=A\r\nCTitre1=clNavy\r\nCTitre2=clnavy\r\n");
    TForm1& f = Open();
    ASSERT_EQ(f.BarTitre->Height(), 26);
    for (int y = 0; y < 26; ++y) EXPECT_EQ(BarPixel(400, y), 0x800000u) << "row " << y;
}

TEST_F(PaintStep, TheCaptionIsWrittenInWhiteFromX27) {
    skin.WriteIni("[SKIN]\r\nTitre=Essai\r\nCTitre1=clNavy\r\nCTitre2=clNavy\r\n");
    Open();
    int leftmost = -1, top = 99, bottom = -1;
    bool white = false;
    // Columns are walked from left to right, so the first bright pixel gives the leftmost column.
    // All three channels must reach 0xC0: navy, whose red and green are 0, is passed over, while
    // the lighter smoothed edges of letters still count.
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 26; ++y) {
            COLORREF c = BarPixel(x, y);
            if (GetRValue(c) < 0xC0 || GetGValue(c) < 0xC0 || GetBValue(c) < 0xC0) continue;
            if (leftmost < 0) leftmost = x;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            white = white || c == 0xFFFFFF;
        }
    }
    EXPECT_GE(leftmost, 27);
    // The text is drawn from x 27; the two further columns allow for blank space before the first
    // letter.
    EXPECT_LE(leftmost, 29);
    EXPECT_TRUE(white);
    // Centred on the bar's height, give or take the font's inner spacing.
    EXPECT_NEAR((top + bottom) / 2.0, 13, 3);
}

// Each button is 24 wide and the side bands take 2 + 2 = 4, so FormPaint gets 688 - 24 - 4 - 2 =
// 658, 688 - 48 - 4 - 4 = 632 and 688 - 72 - 4 - 5 = 607.
TEST_F(PaintStep, ButtonsSitAt658632And607AtTheDesignWidth) {
    TForm1& f = Open();
    ASSERT_EQ(f.Width(), 688);
    EXPECT_EQ(f.Fermer->Left(), 658);
    EXPECT_EQ(f.Agrandir->Left(), 632);
    EXPECT_EQ(f.Reduire->Left(), 607);
    for (ImageButton* button : {f.Reduire.get(), f.Agrandir.get(), f.Fermer.get()}) EXPECT_EQ(button->Top(), 2);
    // Glyphs and icon drawn over the band, their magenta left out.
    HWND panel = f.Panel1->Handle();
    EXPECT_EQ(PixelOf(panel, 607 + 12, 2 + 12), SkinColour("Red_OFF.bmp"));
    EXPECT_EQ(PixelOf(panel, 658 + 12, 2 + 12), SkinColour("Quit_OFF.bmp"));
    // The glyph's corner lets the band through, which is black because no settings file was
    // written.
    EXPECT_EQ(PixelOf(panel, 607 + 2, 2 + 2), 0u);
    EXPECT_EQ(PixelOf(panel, 4 + 11, 3 + 11), SkinColour("AppTitre.bmp"));  // stretched to 22 x 22
    EXPECT_EQ(PixelOf(panel, 4 + 1, 3 + 1), 0u);
}

// FormPaint places the buttons before it resizes the bands, so the first paint still counts 2 + 2
// and the second 5 + 5. Create() with single paints keeps the two apart; a shown window would run
// through both at once.
TEST_F(PaintStep, ANewThicknessPlacesTheButtonsAtTheFollowingPaint) {
    skin.WriteIni("[SKIN]\r\nCBordure=clRed\r\nTailleBord=5\r\n");
    TForm1& f = Create();
    PaintOnce(f.Handle());
    EXPECT_EQ(f.Fermer->Left(), 658);  // placed with the bands of 2
    EXPECT_EQ(f.Shape1->Width(), 5);
    PaintOnce(f.Handle());
    EXPECT_EQ(f.Fermer->Left(), 688 - 24 - 10 - 2);
    EXPECT_EQ(f.Agrandir->Left(), 688 - 48 - 10 - 4);
    EXPECT_EQ(f.Reduire->Left(), 688 - 72 - 10 - 5);

    f.Show();
    PumpMessages();
    InvalidateRect(f.Handle(), nullptr, FALSE);
    // FormPaint sets sizes and colours at every paint. If setting an unchanged value asked for
    // another paint, the messages would keep coming.
    EXPECT_LT(PumpMessages(), 20);  // painting settles
    // A band of 5 covers columns 0 to 4, so column 4 is its last and column 5 already belongs to
    // the panel.
    EXPECT_EQ(PixelOf(f.Handle(), 4, 200), 0x0000FFu);
    EXPECT_NE(PixelOf(f.Handle(), 5, 200), 0x0000FFu);
    EXPECT_EQ(f.Panel1->Left(), 5);
    EXPECT_EQ(f.Panel1->Top(), 5);
}

class OutOfRangeThickness : public PaintStep, public ::testing::WithParamInterface<const char*> {};

// FormPaint writes the 2 back into TailleBordure, so later paints start from a valid value. 0 and
// 9 lie just outside the accepted range of 1 to 8.
TEST_P(OutOfRangeThickness, BecomesTwoAndStaysTwo) {
    skin.WriteIni(std::string("[SKIN]\r\nTailleBord=") + GetParam() + "\r\n");
    TForm1& f = Open();
    EXPECT_EQ(f.TailleBordure, 2);
    for (Shape* band : {f.Shape1.get(), f.Shape3.get()}) EXPECT_EQ(band->Width(), 2);
    for (Shape* band : {f.Shape2.get(), f.Shape4.get()}) EXPECT_EQ(band->Height(), 2);
    EXPECT_EQ(f.Fermer->Left(), 658);
}

INSTANTIATE_TEST_SUITE_P(Values, OutOfRangeThickness, ::testing::Values("0", "9", "12", "-3"));

struct BandColour {
    const char* setting;
    COLORREF shown;
};

class EdgeBandColour : public PaintStep, public ::testing::WithParamInterface<BandColour> {};

TEST_P(EdgeBandColour, FillsAllFourBands) {
    skin.WriteIni(std::string("[SKIN]\r\nCBordure=") + GetParam().setting + "\r\nTailleBord=3\r\n");
    TForm1& f = Open();
    HWND window = f.Handle();
    const int w = f.Width(), h = f.Height();
    // With bands of 3, offsets 0 and 2 are the outer and inner lines of the left and top bands,
    // and w - 1, w - 3, h - 1 and h - 3 those of the right and bottom ones.
    for (POINT p : {POINT{0, 200}, POINT{2, 200}, POINT{w - 1, 200}, POINT{w - 3, 200}, POINT{300, 0}, POINT{300, 2},
                    POINT{300, h - 1}, POINT{300, h - 3}}) {
        EXPECT_EQ(PixelOf(window, p.x, p.y), GetParam().shown) << p.x << "," << p.y;
    }
}

// clHighlight names a system colour that depends on the machine's settings, so the expected value
// is asked of Windows instead of being written out.
INSTANTIATE_TEST_SUITE_P(Colours, EdgeBandColour,
                         ::testing::Values(BandColour{"clRed", 0x0000FF}, BandColour{"$00FF00", 0x00FF00},
                                           BandColour{"clHighlight", GetSysColor(COLOR_HIGHLIGHT)}));

}  // namespace
