// Loading pictures through the object: host formats and JPEG, files that
// are no picture or are damaged, the first-pixel transparent colour, flips
// on load, names that do not fit, and the file selector.
#include <stdlib.h>

#include "glimmet_host_fixture.h"
#include "picture_file_dialog.h"
#include "picture_loader.h"

namespace glimmet_test {
namespace {

const Colour kWhite = 0xFFFFFF, kGreen = 0x00FF00;
// By the helpers below this is red 0x56, green 0x34 and blue 0x12. It is neither 0 nor white, so
// it can be told from both an undrawn frame and a failed decode.
Colour Solid(int32_t, int32_t) { return 0x123456; }

// Red sits in the lowest byte of a Colour, then green, then blue: 0x00FF00 is pure green and
// 0x000008 a very dark red.
int RedOf(Colour c) { return int(c & 0xFF); }
int GreenOf(Colour c) { return int((c >> 8) & 0xFF); }
int BlueOf(Colour c) { return int((c >> 16) & 0xFF); }

class LoaderTest : public GlimmetHostTest {};

TEST_F(LoaderTest, DecodesAColourJpegAsTheObjectsPicture) {
    WriteFile("photo.jpg", TwoBandJpeg(16, 12, 6, Rgb{250, 10, 20}, Rgb{10, 200, 30}));
    CreateObject(1, 10, 10, "photo.jpg");
    EXPECT_EQ(Expression(1, GlimmetExpression::OriginalWidth), 16);
    EXPECT_EQ(Expression(1, GlimmetExpression::OriginalHeight), 12);
    host.Display(1);
    // The object stands at (10, 10), so these are picture pixels (5, 1) and (5, 10), one well
    // inside each band. JPEG is lossy, hence the tolerance of 4.
    const Colour top = host.Pixel(15, 11), bottom = host.Pixel(15, 20);
    EXPECT_NEAR(RedOf(top), 250, 4);
    EXPECT_NEAR(GreenOf(top), 10, 4);
    EXPECT_NEAR(BlueOf(top), 20, 4);
    EXPECT_NEAR(RedOf(bottom), 10, 4);
    EXPECT_NEAR(GreenOf(bottom), 200, 4);
    // The picture is 16 wide and covers x from 10 to 25.
    EXPECT_EQ(host.Pixel(26, 10), kWhite);  // just right of the picture
}

TEST_F(LoaderTest, LoadsAJpegStoredUnderAnotherExtension) {
    // The probe goes by content: the host's reader declines the file and the JPEG reader accepts
    // it, whatever the name says. Passing no reader also exercises the temporary one.
    for (const char* name : {"photo.bmp", "photo.png", "photo"}) {
        WriteFile(name, TwoBandJpeg(7, 5, 2, Rgb{1, 2, 3}, Rgb{4, 5, 6}));
        PictureInfo info{};
        uint8_t palette[kPaletteBufferSize] = {};
        bool isJpeg = false;
        EXPECT_EQ(ReadPictureInfo(files.Path(name).c_str(), &info, palette, &isJpeg, nullptr), kJpegFormatCode) << name;
        EXPECT_TRUE(isJpeg);
    }
    CreateObject(1, 0, 0, "photo.png");
    EXPECT_EQ(Expression(1, GlimmetExpression::OriginalWidth), 7);
    EXPECT_EQ(Expression(1, GlimmetExpression::OriginalHeight), 5);
}

TEST_F(LoaderTest, GreyJpegHasEqualComponents) {
    // The brightest column is 15 * 15 = 225, so no value wraps. The test compares components with
    // each other and not with the source, which keeps it independent of compression loss.
    WriteFile("grey.jpg", MakeJpeg(16, 8, JCS_GRAYSCALE, [](int32_t x, int32_t, int32_t) { return uint8_t(x * 15); }));
    CreateObject(1, 0, 0, "grey.jpg");
    host.Display(1);
    for (int x = 0; x < 16; ++x) {
        const Colour c = host.Pixel(x, 3);
        EXPECT_EQ(RedOf(c), GreenOf(c));
        EXPECT_EQ(GreenOf(c), BlueOf(c));
    }
}

// Four components are accepted by the probe, so the sizes are set, but the pixels stay at colour
// 0. The last two checks sit on either side of the right edge, at x 11 and 12.
TEST_F(LoaderTest, FourComponentJpegIsABlackPictureOfItsSize) {
    WriteFile("cmyk.jpg",
              MakeJpeg(12, 9, JCS_CMYK, [](int32_t x, int32_t y, int32_t c) { return uint8_t(x + y + c); }));
    CreateObject(1, 0, 0, "cmyk.jpg");
    EXPECT_EQ(Header(1).Width, 12);
    EXPECT_EQ(Header(1).Height, 9);
    host.Display(1);
    EXPECT_EQ(host.Pixel(0, 0), 0u);
    EXPECT_EQ(host.Pixel(11, 8), 0u);
    EXPECT_EQ(host.Pixel(12, 8), kWhite);
}

TEST_F(LoaderTest, JpegThatFailsAfterItsHeaderGivesColourZeroOfItsSize) {
    WriteBmp("before.bmp", 5, 5, Solid);
    // The header still declares 20 by 10, so the probe succeeds and the sizes change; only the
    // later decoding fails. The result is a surface of the new size at its fill colour, not the
    // old 5 by 5 picture.
    WriteFile("broken.jpg", WithoutQuantisationTables(TwoBandJpeg(20, 10, 5, Rgb{200, 200, 200}, Rgb{9, 9, 9})));
    CreateObject(1, 0, 0, "before.bmp");
    NewPicture(1, files.Path("broken.jpg"));
    EXPECT_EQ(Expression(1, GlimmetExpression::OriginalWidth), 20);
    EXPECT_EQ(Header(1).Width, 20);
    host.Display(1);
    EXPECT_EQ(host.Pixel(19, 9), 0u);
}

TEST_F(LoaderTest, TruncatedJpegLoadsWithItsSize) {
    // The top 8 rows are flat and the rest is busy, so most of the compressed data belongs to the
    // lower rows. Cutting off the last quarter therefore leaves the top intact, and pixel (3, 2)
    // can still be checked.
    std::vector<uint8_t> jpeg = MakeJpeg(40, 40, JCS_RGB, [](int32_t x, int32_t y, int32_t c) {
        return uint8_t(y < 8 ? 240 : (x * 37 + y * 91 + c * 53) % 256);
    });
    jpeg.resize(jpeg.size() * 3 / 4);
    WriteFile("cut.jpg", jpeg);
    CreateObject(1, 0, 0, "cut.jpg");
    EXPECT_EQ(Expression(1, GlimmetExpression::OriginalWidth), 40);
    host.Display(1);
    EXPECT_NEAR(RedOf(host.Pixel(3, 2)), 240, 4);
}

TEST_F(LoaderTest, FilesThatAreNoPictureLeaveThePreviousOne) {
    WriteBmp("before.bmp", 6, 4, Solid);
    WriteFile("text.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
    // A JPEG start followed by a table that declares 0x43 bytes and ends after a few, so the file
    // stops before any picture size.
    WriteFile("quant.jpg", {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x01, 0x02});
    WriteFile("empty.bmp", {});
    // A decodable picture whose header claims 30000 by 30000, refused for its size and not for its
    // contents.
    WriteFile("huge.jpg", WithDeclaredSize(TwoBandJpeg(8, 8, 4, Rgb{1, 2, 3}, Rgb{4, 5, 6}), 30000, 30000));
    CreateObject(1, 0, 0, "before.bmp");
    // A successful load clears the flips, so the flag still being set after each attempt shows
    // that the load stopped before changing anything.
    Action(1, GlimmetAction::FlipHorizontally);
    for (const char* name : {"text.jpg", "quant.jpg", "empty.bmp", "huge.jpg", "missing.bmp"}) {
        SCOPED_TRACE(name);
        NewPicture(1, files.Path(name));
        EXPECT_EQ(Text(1, GlimmetExpression::PictureName), files.Path(name));  // the name is stored all the same
        EXPECT_TRUE(Condition(1, GlimmetCondition::PictureLoaded));
        EXPECT_EQ(Expression(1, GlimmetExpression::OriginalWidth), 6);
        EXPECT_EQ(Header(1).Width, 6);
        EXPECT_TRUE(Condition(1, GlimmetCondition::FlippedHorizontally));
        host.Clear();
        host.Display(1);
        // The last corner of the old 6 by 4 picture, which shows that it is still drawn at full
        // size.
        EXPECT_EQ(host.Pixel(5, 3), Solid(0, 0));
    }
}

TEST_F(LoaderTest, AnEmptyNameKeepsThePictureOnScreen) {
    WriteBmp("before.bmp", 6, 4, Solid);
    CreateObject(1, 0, 0, "before.bmp");
    // The empty name is stored and LoadPicture returns at once, so the surfaces stay.
    // PictureLoaded looks only at the name, which is why it turns false while the picture is still
    // drawn.
    NewPicture(1, "");
    EXPECT_FALSE(Condition(1, GlimmetCondition::PictureLoaded));
    host.Display(1);
    EXPECT_EQ(host.Pixel(0, 0), Solid(0, 0));
}

TEST_F(LoaderTest, TheSameNameInAnotherCaseLoadsNothing) {
    WriteBmp("before.bmp", 6, 4, Solid);
    CreateObject(1, 0, 0, "before.bmp");
    // This reading is discarded so that the next one counts only what NewPicture causes.
    Redraws();
    std::string upper = files.Path("BEFORE.BMP");
    NewPicture(1, upper);
    // The comparison ignores case, so NewPicture returns before storing the name, and the old
    // spelling is kept too.
    EXPECT_EQ(Redraws(), 0);
    EXPECT_EQ(Text(1, GlimmetExpression::PictureName), files.Path("before.bmp"));
}

TEST_F(LoaderTest, ANameLongerThanTheFieldIsRefused) {
    WriteBmp("before.bmp", 6, 4, Solid);
    CreateObject(1, 0, 0, "before.bmp");
    Redraws();
    // One character too many: the name is refused whole, not cut, and nothing is loaded or
    // redrawn.
    NewPicture(1, std::string(kMaxFileNameLength + 1, 'x'));
    EXPECT_EQ(Text(1, GlimmetExpression::PictureName), files.Path("before.bmp"));
    EXPECT_EQ(Redraws(), 0);
    // The longest name that fits is stored although no such file exists, because storing comes
    // before loading.
    const std::string longest(kMaxFileNameLength, 'y');
    NewPicture(1, longest);
    EXPECT_EQ(Text(1, GlimmetExpression::PictureName), longest);
}

TEST_F(LoaderTest, LoadingClearsBothFlips) {
    WriteBmp("a.bmp", 6, 4, Solid);
    WriteBmp("b.bmp", 5, 3, Solid);
    CreateObject(1, 0, 0, "a.bmp");
    // Both flips are set first, so that their absence after the second load is due to the load
    // itself.
    Action(1, GlimmetAction::FlipHorizontally);
    Action(1, GlimmetAction::FlipVertically);
    EXPECT_TRUE(Condition(1, GlimmetCondition::FlippedHorizontally));
    EXPECT_TRUE(Condition(1, GlimmetCondition::FlippedVertically));
    NewPicture(1, files.Path("b.bmp"));
    EXPECT_FALSE(Condition(1, GlimmetCondition::FlippedHorizontally));
    EXPECT_FALSE(Condition(1, GlimmetCondition::FlippedVertically));
}

// A white picture with a black square in its middle.
Colour BlackSquareOnWhite(int32_t x, int32_t y) { return (x >= 2 && x < 6 && y >= 2 && y < 6) ? 0 : kWhite; }
// The same shape with the colours swapped, so that the top-left pixel is black.
Colour WhiteSquareOnBlack(int32_t x, int32_t y) { return BlackSquareOnWhite(x, y) == 0 ? kWhite : 0; }

// The key is white, the colour of pixel (0, 0). White turns into 0 and lets the green frame
// through, while the black square becomes 8 and is drawn.
TEST_F(LoaderTest, FirstPixelColourBecomesTransparentAndBlackStaysVisible) {
    host.SetFrame(160, 120, kGreen);
    WriteBmp("keyed.bmp", 8, 8, BlackSquareOnWhite);
    CreateObject(1, 0, 0, "keyed.bmp", kFlagTransparent | kFlagFirstPixelKey);
    host.Display(1);
    EXPECT_EQ(host.Pixel(0, 0), kGreen);
    EXPECT_EQ(host.Pixel(7, 7), kGreen);
    EXPECT_EQ(host.Pixel(3, 3), 0x000008u);  // black that the transparent blit draws

    // Without the transparent flag the key does nothing.
    CreateObject(2, 20, 0, "keyed.bmp", kFlagFirstPixelKey);
    // Object 2 stands at x 20, so (23, 3) is picture pixel (3, 3), inside the square. There black
    // stays exactly 0 and white is drawn, since no keying took place.
    host.Display(2);
    EXPECT_EQ(host.Pixel(20, 0), kWhite);
    EXPECT_EQ(host.Pixel(23, 3), 0u);
}

// With a key of 0 the keying step returns early; running it would have turned black into 8 and
// made it visible.
TEST_F(LoaderTest, BlackFirstPixelLeavesThePictureAsItIs) {
    host.SetFrame(160, 120, kGreen);
    WriteBmp("keyed.bmp", 8, 8, WhiteSquareOnBlack);
    CreateObject(1, 0, 0, "keyed.bmp", kFlagTransparent | kFlagFirstPixelKey);
    host.Display(1);
    EXPECT_EQ(host.Pixel(0, 0), kGreen);  // colour 0 was transparent already
    EXPECT_EQ(host.Pixel(3, 3), kWhite);
}

// --- the file selector ------------------------------------------------------------

const int kFileNameControl = 0x047C;  // the file name box of the system's open dialog

TEST_F(LoaderTest, SelectorLoadsTheChosenFile) {
    const std::string chosen = WriteBmp("chosen.bmp", 9, 7, Solid);
    CreateObject(1, 0, 0, "");
    Redraws();
    // The handler has to be in place before the action, because the open dialog is modal and the
    // action does not return until it is closed.
    host.OnNextDialog([&](HWND dialog) {
        SetDlgItemTextA(dialog, kFileNameControl, chosen.c_str());
        host::PressDialogButton(dialog, IDOK);
    });
    Action(1, GlimmetAction::SelectNewPicture);
    // Case is ignored since the dialog may spell the path differently from the test.
    EXPECT_EQ(_stricmp(Text(1, GlimmetExpression::PictureName).c_str(), chosen.c_str()), 0);
    EXPECT_EQ(Expression(1, GlimmetExpression::OriginalWidth), 9);
    // Choosing a file costs a single redraw, although loading and rebuilding are separate steps.
    EXPECT_EQ(Redraws(), 1);
}

TEST_F(LoaderTest, CancellingTheSelectorChangesNothing) {
    WriteBmp("before.bmp", 6, 4, Solid);
    CreateObject(1, 0, 0, "before.bmp");
    Redraws();
    // After a cancel the dialog function returns false, so the pattern text in its file buffer is
    // never taken for a name.
    host.OnNextDialog([](HWND dialog) { host::PressDialogButton(dialog, IDCANCEL); });
    Action(1, GlimmetAction::SelectNewPicture);
    EXPECT_EQ(Text(1, GlimmetExpression::PictureName), files.Path("before.bmp"));
    EXPECT_EQ(Redraws(), 0);
}

TEST(PictureFileFilter, OffersOneEntryWithTheJpegPatternsAdded) {
    PictureFileFilter filter;
    BuildPictureFileFilter(&filter, 256);
    const std::string description = filter.filter;
    // The description ends at the first NUL, where the bar was, and the patterns start one
    // character later.
    const std::string patterns = filter.filter + description.size() + 1;
    EXPECT_EQ(description, "Picture Files");
    // The JPEG patterns are 13 characters long and must come last, after those of the host.
    EXPECT_EQ(patterns.substr(patterns.size() - 13), ";*.jpg;*.jpeg");
    // With description length D and pattern length P, the NUL of the patterns is at D + 1 + P;
    // this is the one after it, which ends the whole list.
    EXPECT_EQ(filter.filter[description.size() + 1 + patterns.size() + 1], '\0');  // no second entry
    EXPECT_EQ(std::string(filter.initialFile), patterns);
}

}  // namespace
}  // namespace glimmet_test
