// Drawing into the frame: placement, offsets with and without wrap-around,
// stretched and resampled display, blit settings, and the saved background.
#include "display.h"
#include "glimmet_host_fixture.h"
#include "rotate.h"
#include "standin.h"

namespace glimmet_test {
namespace {

const Colour kWhite = 0xFFFFFF;

// Columns of a 10 x 4 picture told apart by their red value.
Colour Column(int32_t x, int32_t y) { return Colour(0x300000 | (y + 1) << 8 | (x * 20 + 10)); }

class DisplayTest : public GlimmetHostTest {
protected:
    void SetUp() override {
        WriteBmp("p.bmp", 10, 4, Column);
        CreateObject(1, 30, 20, "p.bmp");
    }
    // The red values of frame row y from x = 30 over 10 pixels (white: -1).
    std::vector<int> Reds(int y) {
        std::vector<int> reds;
        for (Colour c : Row(30, y, 10)) reds.push_back(c == kWhite ? -1 : int(c & 0xFF));
        return reds;
    }
    void Show() {
        host.Clear();
        host.Display(1);
    }
};

TEST_F(DisplayTest, PlacesThePictureByPositionScrollAndHotSpot) {
    Action(1, GlimmetAction::SetHotSpot, 2, 1);  // the picture stays; X, Y move to 32, 21
    host.SetScroll(5, 3);
    Show();
    EXPECT_EQ(host.Pixel(25, 17), Column(0, 0));
    EXPECT_EQ(host.Pixel(34, 20), Column(9, 3));
    EXPECT_EQ(host.Pixel(24, 17), kWhite);
    EXPECT_EQ(host.Pixel(35, 17), kWhite);
}

TEST_F(DisplayTest, WrappedOffsetsShiftThePictureRound) {
    struct Case {
        int32_t offset;
        std::vector<int> reds;
    } const cases[] = {
        {0, {10, 30, 50, 70, 90, 110, 130, 150, 170, 190}},
        {10, {10, 30, 50, 70, 90, 110, 130, 150, 170, 190}},  // a whole width: unshifted
        {3, {70, 90, 110, 130, 150, 170, 190, 10, 30, 50}},
        {-1, {190, 10, 30, 50, 70, 90, 110, 130, 150, 170}},  // the last column at the left edge
        {-21, {190, 10, 30, 50, 70, 90, 110, 130, 150, 170}},
    };
    for (const Case& c : cases) {
        Action(1, GlimmetAction::SetOffsetX, c.offset);
        Show();
        EXPECT_EQ(Reds(20), c.reds) << c.offset;
    }
}

TEST_F(DisplayTest, WrappedOffsetsOnBothAxesTakeFourPieces) {
    Action(1, GlimmetAction::SetOffsetX, 4);
    Action(1, GlimmetAction::SetOffsetY, 1);
    Show();
    for (int32_t j = 0; j < 4; ++j)
        for (int32_t i = 0; i < 10; ++i)
            ASSERT_EQ(host.Pixel(30 + i, 20 + j), Column((i + 4) % 10, (j + 1) % 4)) << i << "," << j;
}

TEST_F(DisplayTest, UnwrappedOffsetsLeaveAStripUndrawn) {
    Action(1, GlimmetAction::WrapOff);
    EXPECT_FALSE(Condition(1, GlimmetCondition::WrapModeOn));
    struct Case {
        int32_t offset;
        std::vector<int> reds;
    } const cases[] = {
        {3, {70, 90, 110, 130, 150, 170, 190, -1, -1, -1}},
        {-3, {-1, -1, -1, 10, 30, 50, 70, 90, 110, 130}},
        {10, std::vector<int>(10, -1)},  // shifted right out of its place: nothing
        {-25, std::vector<int>(10, -1)},
    };
    for (const Case& c : cases) {
        Action(1, GlimmetAction::SetOffsetX, c.offset);
        Show();
        EXPECT_EQ(Reds(21), c.reds) << c.offset;
    }
}

TEST_F(DisplayTest, ResampledCopyHasTheFiltersRows) {
    WriteBmp("row.bmp", 4, 1, [](int32_t x, int32_t) { return Colour(10 * (x + 1)); });
    CreateObject(2, 0, 0, "row.bmp", kFlagResample | kFlagResize, 8, 1);
    host.Display(2);
    std::vector<int> reds;
    for (Colour c : Row(0, 0, 8)) reds.push_back(int(c & 0xFF));
    EXPECT_EQ(reds, (std::vector<int>{10, 15, 20, 25, 30, 35, 40, 40}));
}

TEST_F(DisplayTest, TooLargeForACopyIsResampledAtEachDisplay) {
    WriteBmp("ramp.bmp", 100, 1, [](int32_t x, int32_t) { return Colour(2 * x); });
    CreateObject(2, 0, 0, "ramp.bmp", kFlagResample);
    Action(2, GlimmetAction::SetSize, 200, 21000);  // 4.2 million pixels: no copy is kept
    ASSERT_EQ(Data(2).DisplaySurface, nullptr);
    host.Display(2);
    std::vector<int> reds;
    for (Colour c : Row(0, 5, 8)) reds.push_back(int(c & 0xFF));
    EXPECT_EQ(reds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Offsets are in picture pixels: without a resized copy each piece is
// stretched from the picture itself, the shift scaled with it.
TEST_F(DisplayTest, OffsetsOfAPictureTooLargeForACopyStretchEachPiece) {
    WriteBmp("ramp.bmp", 100, 1, [](int32_t x, int32_t) { return Colour(2 * x); });
    CreateObject(2, 0, 0, "ramp.bmp");
    Action(2, GlimmetAction::SetSize, 200, 21000);
    ASSERT_EQ(Data(2).DisplaySurface, nullptr);
    Action(2, GlimmetAction::SetOffsetX, -5);  // the last five columns come round to the left
    host.Display(2);
    std::vector<int> reds;
    for (Colour c : Row(0, 5, 14)) reds.push_back(int(c & 0xFF));
    EXPECT_EQ(reds, (std::vector<int>{190, 190, 192, 192, 194, 194, 196, 196, 198, 198, 0, 0, 2, 2}));
}

// Without memory for the resampled picture (a size no 32-bit process
// holds), the host's stretch shows the picture at its size: nearest source
// columns, not nothing.
TEST_F(DisplayTest, ResampledDisplayWithoutMemoryIsStretched) {
    WriteBmp("ramp.bmp", 100, 1, [](int32_t x, int32_t) { return Colour(2 * x); });
    CreateObject(2, 0, 0, "ramp.bmp", kFlagResample);
    Action(2, GlimmetAction::SetSize, 200, 21000);
    Morvane::StandinFailNext(Morvane::StandinFailCreateSurface, 1);
    host.Display(2);
    std::vector<int> reds;
    for (Colour c : Row(0, 5, 8)) reds.push_back(int(c & 0xFF));
    EXPECT_EQ(reds, (std::vector<int>{0, 0, 2, 2, 4, 4, 6, 6}));
}

TEST_F(DisplayTest, SemiTransparencyBlendsWithTheFrame) {
    const Colour picture = Column(0, 0);
    auto blend = [&](int coefficient) {
        Colour c = 0;
        for (int shift = 0; shift < 24; shift += 8)
            c |= Colour((int((picture >> shift) & 0xFF) * (128 - coefficient) + 255 * coefficient) / 128) << shift;
        return c;
    };
    const int32_t ratios[][2] = {{0, 0}, {1, 1}, {50, 64}, {99, 126}, {100, 128}, {150, 128}, {-3, 0}};
    for (const auto& r : ratios) {
        Action(1, GlimmetAction::SetSemiRatio, r[0]);
        Show();
        const Colour seen = host.Pixel(30, 20), expected = blend(r[1]);
        for (int shift = 0; shift < 24; shift += 8)
            EXPECT_NEAR(int((seen >> shift) & 0xFF), int((expected >> shift) & 0xFF), 1) << r[0];
    }
}

TEST_F(DisplayTest, TransparencyDecidesWhetherTheTurnedCornersShow) {
    CreateObject(2, 60, 60, "p.bmp", kFlagTransparent);
    Action(1, GlimmetAction::SetAngle, 45);
    Action(2, GlimmetAction::SetAngle, 45);
    Show();
    host.Display(2);
    const ObjectHeader& opaque = Header(1);
    const ObjectHeader& clear = Header(2);
    EXPECT_EQ(host.Pixel(opaque.X - opaque.HotSpotX, opaque.Y - opaque.HotSpotY), 0u);
    EXPECT_EQ(host.Pixel(clear.X - clear.HotSpotX, clear.Y - clear.HotSpotY), kWhite);
}

// The plug-in's turn is the turn this test build computes: the same
// single-precision steps, rounded the same way. The shipped build makes all
// its floating point SSE2 arithmetic, as the 64-bit build has; built with
// x87 arithmetic, whose registers keep the steps in extended precision, it
// samples other source pixels at every one of these angles of a 7 x 5
// picture (the 32-bit suite plays the deliverable itself).
TEST_F(DisplayTest, TurnsSampleWhatSinglePrecisionStepsGive) {
    const int32_t w = 7, h = 5;
    const auto colour = [](int32_t x, int32_t y) { return Colour(0x400000 | (y * 16 + x + 1) * 4); };
    WriteBmp("small.bmp", w, h, colour);
    CreateObject(2, 20, 20, "small.bmp");

    // Each source pixel holds its own number (0 where nothing is sampled).
    std::vector<uint32_t> numbers(size_t(w) * h);
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = uint32_t(i + 1);
    const PixelView source{reinterpret_cast<uint8_t*>(numbers.data()), w * 4, w, h, 4};
    for (int32_t degrees : {45, 46, 47, 133, 158, 200}) {
        const TurnedSize size = RotatedSize(w, h, degrees);
        std::vector<uint32_t> sampled(size_t(size.width) * size.height, 0);
        TurnArbitraryPixels(
            source, PixelView{reinterpret_cast<uint8_t*>(sampled.data()), size.width * 4, size.width, size.height, 4},
            degrees);

        Action(2, GlimmetAction::SetAngle, degrees);
        host.Clear();
        host.Display(2);
        const ObjectHeader& header = Header(2);
        ASSERT_EQ(header.Width, size.width) << degrees;
        ASSERT_EQ(header.Height, size.height) << degrees;
        int differing = 0;
        for (int32_t y = 0; y < size.height; ++y)
            for (int32_t x = 0; x < size.width; ++x) {
                const uint32_t number = sampled[size_t(y) * size.width + x];
                const Colour expected = number ? colour((number - 1) % w, (number - 1) / w) : 0;
                differing += host.Pixel(header.X - header.HotSpotX + x, header.Y - header.HotSpotY + y) != expected;
            }
        EXPECT_EQ(differing, 0) << degrees << " degrees";
    }
}

TEST_F(DisplayTest, NothingIsDrawnWithoutASize) {
    Action(1, GlimmetAction::SetSize, 0, 4);
    EXPECT_EQ(Header(1).Width, 1);  // the copy is one pixel wide
    Data(1).Header.Base.Width = 0;
    Show();
    for (Colour c : Row(25, 20, 20)) EXPECT_EQ(c, kWhite);
}

TEST_F(DisplayTest, SavedBackgroundComesBackAndGoesWithAnEmptyObject) {
    host.SetFrame(160, 120, 0x0000FF);
    plugin.Call(host::OrdSaveBackground, {reinterpret_cast<intptr_t>(host.Object(1)->Run())});
    host.Display(1);
    EXPECT_EQ(host.Pixel(30, 20), Column(0, 0));
    plugin.Call(host::OrdRestoreBackground, {reinterpret_cast<intptr_t>(host.Object(1)->Run())});
    for (Colour c : Row(28, 21, 14)) EXPECT_EQ(c, 0x0000FFu);

    // An object grown since the last save gets a background of its new size.
    Data(1).Header.Base.Width = 25;
    plugin.Call(host::OrdSaveBackground, {reinterpret_cast<intptr_t>(host.Object(1)->Run())});
    ASSERT_NE(Data(1).BackgroundSurface, nullptr);
    EXPECT_GE(Morvane::GetSurfaceWidth(Data(1).BackgroundSurface), 25);
    Data(1).Header.Base.Width = 10;

    // An object of width 0 drops what was saved; restoring then does nothing.
    host.Display(1);
    Data(1).Header.Base.Width = 0;
    plugin.Call(host::OrdSaveBackground, {reinterpret_cast<intptr_t>(host.Object(1)->Run())});
    EXPECT_EQ(Data(1).BackgroundSurface, nullptr);
    plugin.Call(host::OrdRestoreBackground, {reinterpret_cast<intptr_t>(host.Object(1)->Run())});
    EXPECT_EQ(host.Pixel(30, 20), Column(0, 0));
}

TEST(ShiftedPieces, ScaleOffsetsToTheDisplaySize) {
    BlitPiece pieces[4];
    // A 10 x 4 picture shown at 20 x 8, shifted by (4, 1) with wrap-around.
    ASSERT_EQ(ShiftedPieces(100, 50, 10, 4, 20, 8, 4, 1, true, pieces), 4);
    const BlitPiece expected[4] = {
        {100, 50, 12, 6, 4, 1, 6, 3},
        {112, 50, 8, 6, 0, 1, 4, 3},
        {100, 56, 12, 2, 4, 0, 6, 1},
        {112, 56, 8, 2, 0, 0, 4, 1},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pieces[i].destinationX, expected[i].destinationX) << i;
        EXPECT_EQ(pieces[i].destinationY, expected[i].destinationY) << i;
        EXPECT_EQ(pieces[i].destinationWidth, expected[i].destinationWidth) << i;
        EXPECT_EQ(pieces[i].destinationHeight, expected[i].destinationHeight) << i;
        EXPECT_EQ(pieces[i].sourceX, expected[i].sourceX) << i;
        EXPECT_EQ(pieces[i].sourceY, expected[i].sourceY) << i;
        EXPECT_EQ(pieces[i].sourceWidth, expected[i].sourceWidth) << i;
        EXPECT_EQ(pieces[i].sourceHeight, expected[i].sourceHeight) << i;
    }
    // Only one axis shifted: two pieces. Unwrapped beyond the picture: none.
    EXPECT_EQ(ShiftedPieces(0, 0, 10, 4, 10, 4, 3, 0, true, pieces), 2);
    EXPECT_EQ(ShiftedPieces(0, 0, 10, 4, 10, 4, 10, 0, false, pieces), 0);
    EXPECT_EQ(ShiftedPieces(0, 0, 10, 4, 10, 4, 0, -2000000000, false, pieces), 0);
    EXPECT_EQ(ShiftedPieces(0, 0, 10, 4, 10, 4, INT32_MIN, 0, false, pieces), 0);
    // A 10 x 10 picture stretched to 20000 x 20000 and shifted far beyond
    // it: 2147484 picture pixels are 4294968000 display pixels, which 32
    // bits took for 704.
    EXPECT_EQ(ShiftedPieces(0, 0, 10, 10, 20000, 20000, 2147484, 0, false, pieces), 0);
}

}  // namespace
}  // namespace glimmet_test
