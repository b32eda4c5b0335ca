// Blits: modes, the semi-transparency effect, clipping, depth conversion, and
// the per-pixel callback.
#include <string.h>

#include "test_support.h"

using namespace morvane_test;

namespace {

uint32_t Channel(Colour c, int shift) { return (c >> shift) & 0xFF; }

// The tests' own model of the semi-transparency effect: p is the destination's share in 128ths, so
// 0 gives s and 128 gives d. Each channel is mixed by itself and the division drops the fraction.
// With 0xC0 over 0x20 at p = 127 it is (192 * 1 + 32 * 127) / 128 = 33.25, kept as 33.
Colour Mixed(Colour s, Colour d, uint32_t p) {
    Colour result = 0;
    for (int shift : {0, 8, 16}) result |= ((Channel(s, shift) * (128 - p) + Channel(d, shift) * p) / 128) << shift;
    return result;
}

TEST(BlitEffect, SemiTransparencyCoefficientsBetweenTrueColourDepths) {
    const Colour source = 0x00C08041, destination = 0x002040FF;
    const struct {
        int32_t effect, param;
        Colour expected;
    } cases[] = {
        {EffectSemiTransparent, 0, source},
        {EffectSemiTransparent, 64, Mixed(source, destination, 64)},
        {EffectSemiTransparent, 128, destination},
        {EffectSemiTransparent, 32, Mixed(source, destination, 32)},
        {EffectSemiTransparent, 127, Mixed(source, destination, 127)},
        {EffectNone, 64, source},  // no effect: plain copy whatever the parameter
        {7, 64, source},           // unknown effects copy too
    };
    // Ties the model to a result worked by hand, so that an error in Mixed cannot hide the same
    // error in the blit: at 64 the channels are the halves (0xC0 + 0x20) / 2 = 0x70, (0x80 + 0x40)
    // / 2 = 0x60 and (0x41 + 0xFF) / 2 = 0xA0.
    EXPECT_EQ(Mixed(source, destination, 64), 0x007060A0u);
    for (int32_t from : kTrueColourDepths)
        for (int32_t to : kTrueColourDepths)
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << from << " -> " << to << " effect " << c.effect << " param " << c.param);
                // The 2 x 2 source placed at (1, 1) fills the lower right of the 3 x 3
                // destination, so (1, 1) and (2, 2) are its first and last pixels and (0, 0) must
                // stay as it was.
                TestSurface s(2, 2, from), d(3, 3, to);
                Morvane::FillSurface(s, source);
                Morvane::FillSurface(d, destination);
                EXPECT_NE(Morvane::Blit(s, d, 1, 1, BlitOpaque, c.effect, c.param, 0), 0);
                EXPECT_EQ(d.At(1, 1), c.expected);
                EXPECT_EQ(d.At(2, 2), c.expected);
                EXPECT_EQ(d.At(0, 0), destination);
            }
}

TEST(BlitEffect, SemiTransparencyAtLowDepthsMixesTheHeldColours) {
    for (int32_t depth : {8, 15, 16}) {
        SCOPED_TRACE(depth);
        TestSurface s(1, 1, 24), d(1, 1, depth);
        s.Set(0, 0, 0xFFFFFF);
        d.Set(0, 0, 0x000000);
        Morvane::Blit(s, d, 0, 0, BlitOpaque, EffectSemiTransparent, 64, 0);
        // White over black at 64 is 255 * 64 / 128 = 127.5, cut to 0x7F. A channel of 5 or 6 bits
        // cannot hold that exactly, so the expected value goes through Representable.
        EXPECT_EQ(d.At(0, 0), Representable(depth, 0x7F7F7F));
    }
}

TEST(BlitMode, TransparentModeSkipsColourZeroInEveryDepthPair) {
    for (int32_t from : kDepths)
        for (int32_t to : kDepths) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            // Three source pixels: white, colour 0 and a colour with one channel set. Only the
            // middle one may let the green destination show through.
            TestSurface s(3, 1, from), d(3, 1, to);
            s.Set(0, 0, 0xFFFFFF);
            s.Set(1, 0, 0x000000);
            s.Set(2, 0, 0x0000FF);
            Morvane::FillSurface(d, 0x00FF00);
            Morvane::Blit(s, d, 0, 0, BlitTransparent, EffectNone, 0, 0);
            EXPECT_EQ(d.At(0, 0), Representable(to, 0xFFFFFF));
            EXPECT_EQ(d.At(1, 0), Representable(to, 0x00FF00));
            EXPECT_EQ(d.At(2, 0), Representable(to, 0x0000FF));
            // The same pair again, onto the result of the transparent blit: now the middle pixel
            // does become 0, which shows that the mode alone kept it before.
            Morvane::Blit(s, d, 0, 0, BlitOpaque, EffectNone, 0, 0);
            EXPECT_EQ(d.At(1, 0), 0u);
        }
}

TEST(BlitMode, TransparentModeWithEffectMixesOnlyTheOtherPixels) {
    // The second source pixel is never set and is expected to act as colour 0. Mixing it would
    // give 0x202020 instead of the untouched 0x404040; the first pixel gives (0x80 + 0x40) / 2 =
    // 0x60 in each channel.
    TestSurface s(2, 1, 24), d(2, 1, 32);
    s.Set(0, 0, 0x808080);
    Morvane::FillSurface(d, 0x404040);
    Morvane::Blit(s, d, 0, 0, BlitTransparent, EffectSemiTransparent, 64, 0);
    EXPECT_EQ(d.At(0, 0), 0x606060u);
    EXPECT_EQ(d.At(1, 0), 0x404040u);
}

TEST(BlitConversion, EveryDepthPairHoldsTheNearestColour) {
    for (int32_t from : kDepths)
        for (int32_t to : kDepths) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            TestSurface s(4, 3, from), d(4, 3, to);
            PaintDistinct(s);
            Morvane::Blit(s, d, 0, 0, BlitOpaque, EffectNone, 0, 0);
            // The expectation starts from what the source holds, not from the colour painted into
            // it, since a low source depth may have changed that colour already.
            for (int32_t y = 0; y < 3; ++y)
                for (int32_t x = 0; x < 4; ++x) ASSERT_EQ(d.At(x, y), Representable(to, s.At(x, y))) << x << "," << y;
        }
}

// The destination as a model blit leaves it: source pixel (x - dx + sx, y -
// dy + sy) where it lies in the source and in the rectangle, else the marker.
void ExpectBlitModel(TestSurface& d, TestSurface& s, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                     int32_t h) {
    // Expects the destination to have been filled with kMarker before the blit, and both Surfaces
    // to hold the same colours exactly, as no conversion is modelled. For a 4 x 4 source at (-2,
    // 3), destination pixel (0, 3) has i = 2, j = 0 and must equal source pixel (2, 0), while
    // column 2 has i = 4 and keeps the marker. A failed ASSERT_EQ leaves only this helper, so the
    // calling test goes on with its next case.
    for (int32_t y = 0; y < d.Height(); ++y)
        for (int32_t x = 0; x < d.Width(); ++x) {
            // In 64 bits: the cases place the rectangle near the ends of the 32-bit range.
            const int64_t i = int64_t(x) - dx, j = int64_t(y) - dy, px = sx + i, py = sy + j;
            const bool copied =
                i >= 0 && j >= 0 && i < w && j < h && px >= 0 && py >= 0 && px < s.Width() && py < s.Height();
            ASSERT_EQ(d.At(x, y), copied ? s.At(px, py) : kMarker) << "at " << x << "," << y;
        }
}

TEST(BlitClipping, PartlyAndFullyOutsideTheDestination) {
    // The "beyond" cases lie exactly one step outside: a width of 4 at x = -4 ends at column -1,
    // and x = 8 is the first column past the destination. In the "largest" case x + 4 does not fit
    // in 32 bits, so clipping in that width would go wrong.
    const struct {
        const char* name;
        int32_t x, y;
    } cases[] = {
        {"inside", 2, 2},
        {"left", -2, 3},
        {"right", 6, 3},
        {"top", 3, -2},
        {"bottom", 3, 6},
        {"top left", -3, -3},
        {"bottom right", 7, 7},
        {"beyond left", -4, 0},
        {"beyond right", 8, 0},
        {"beyond top", 0, -4},
        {"beyond bottom", 0, 8},
        {"far away", -100000, 2000000000},
        {"largest", 0x7FFFFFFF, 0x7FFFFFFF},
        {"smallest", -0x7FFFFFFF - 1, -0x7FFFFFFF - 1},
    };
    for (int32_t depth : kTrueColourDepths)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " depth " << depth);
            TestSurface s(4, 4, depth), d(8, 8, depth);
            PaintDistinct(s);
            Morvane::FillSurface(d, kMarker);
            // The result is nonzero even where nothing is drawn: being clipped away entirely is no
            // failure.
            EXPECT_NE(Morvane::Blit(s, d, c.x, c.y, BlitOpaque, EffectNone, 0, 0), 0);
            ExpectBlitModel(d, s, c.x, c.y, 0, 0, 4, 4);
        }
}

TEST(BlitClipping, SourceRectanglesPartlyOutsideTheSource) {
    // The first case loses its row and column -1 and then ends at the source's edge, leaving the
    // whole 4 x 4 source at (3, 3). In the fourth, source column 3 would land on column -1 and
    // column 4 does not exist, so nothing is drawn. A zero width, a negative height and a start at
    // the source's right edge draw nothing either, and the last case has its whole width left of
    // the source.
    const struct {
        int32_t dx, dy, sx, sy, w, h;
    } cases[] = {
        {2, 2, -1, -1, 6, 6}, {0, 0, 2, 2, 10, 10},
        {1, 1, 1, 0, 2, 3},   {-1, 4, 3, -2, 5, 5},
        {0, 0, 4, 0, 2, 2},   {0, 0, 0, 0, 0, 4},
        {0, 0, 0, 0, 4, -1},  {3, 3, -0x7FFFFFFF, -5, 0x7FFFFFFF, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " from " << c.sx << "," << c.sy << " " << c.w << "x"
                                        << c.h);
        TestSurface s(4, 4, 24), d(8, 8, 24);
        PaintDistinct(s);
        Morvane::FillSurface(d, kMarker);
        Morvane::BlitRect(s, d, c.dx, c.dy, c.sx, c.sy, c.w, c.h, BlitOpaque, EffectNone, 0, 0);
        ExpectBlitModel(d, s, c.dx, c.dy, c.sx, c.sy, c.w, c.h);
    }
}

TEST(BlitClipping, RowPaddingIsNeverWritten) {
    for (int32_t depth : kDepths) {
        SCOPED_TRACE(depth);
        TestSurface s(4, 4, 24), d(1, 3, depth);  // rows of 1 pixel: the pitch has padding bytes
        Morvane::FillSurface(s, 0xFFFFFF);
        uint8_t* bits = Morvane::LockSurface(d);
        // The bytes one pixel takes. A depth of 15 is stored in 2 bytes, which depth / 8 would
        // give as 1, so the low depths are told apart first.
        const int32_t pitch = d.get()->Pitch, used = depth == 8 ? 1 : depth <= 16 ? 2 : depth / 8;
        for (int32_t y = 0; y < 3; ++y) memset(bits + y * pitch + used, 0xAB, static_cast<size_t>(pitch - used));
        Morvane::UnlockSurface(d);
        // The source is 4 wide and the destination 1, so x = -3, -1 and 0 bring source columns 3,
        // 1 and 0 onto the single column, and x = 1 misses it. Writing a row too long would run
        // into the 0xAB bytes.
        for (int32_t x : {-3, -1, 0, 1})
            for (int32_t y : {-3, -1, 0, 1, 2, 3}) Morvane::Blit(s, d, x, y, BlitOpaque, EffectSemiTransparent, 10, 0);
        bits = Morvane::LockSurface(d);
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t k = used; k < pitch; ++k) EXPECT_EQ(bits[y * pitch + k], 0xAB);
        Morvane::UnlockSurface(d);
    }
}

// A Surface without storage, on either side, and a null destination give 0, unlike a blit that is
// merely clipped away.
TEST(BlitClipping, SurfacesWithoutPixelsFail) {
    TestSurface s(2, 2, 24), none;
    EXPECT_EQ(Morvane::Blit(s, none, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Morvane::Blit(none, s, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Morvane::Blit(s, nullptr, 0, 0, 0, 0, 0, 0), 0);
}

TEST(BlitOverlap, BlitOntoItselfReadsTheOriginalPixels) {
    // Shifts in both directions along each axis, because no single copying order suits them all.
    // Copying left to right in place with a shift of 1 would spread pixel 0 over the whole row, as
    // each pixel would be read after it was overwritten.
    const struct { int32_t dx, dy; } shifts[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 1}, {-1, -2}};
    for (int32_t depth : kDepths)
        for (const auto& shift : shifts) {
            SCOPED_TRACE(testing::Message() << depth << ": " << shift.dx << "," << shift.dy);
            // Painted the same as s and left alone, since s loses its first contents in the blit.
            TestSurface s(5, 4, depth), original(5, 4, depth);
            PaintDistinct(s);
            PaintDistinct(original);
            Morvane::BlitRect(s, s, shift.dx, shift.dy, 0, 0, 5, 4, BlitOpaque, EffectNone, 0, 0);
            for (int32_t y = 0; y < 4; ++y)
                for (int32_t x = 0; x < 5; ++x) {
                    const int32_t px = x - shift.dx, py = y - shift.dy;
                    const bool moved = px >= 0 && py >= 0 && px < 5 && py < 4;
                    // Pixels the shifted rectangle does not reach keep their own colour: with a
                    // shift of (1, 0) column 0 stays and column 1 gets the former column 0.
                    ASSERT_EQ(s.At(x, y), moved ? original.At(px, py) : original.At(x, y)) << x << "," << y;
                }
        }
}

// --- BlitWithCallback --------------------------------------------------------------

struct Call {
    Colour destination, source;
    bool operator==(const Call& o) const { return destination == o.destination && source == o.source; }
};
// Lets the test library print a Call when two lists differ; it finds the operator because it
// stands in the same namespace as Call.
std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << std::hex << "(" << c.destination << ", " << c.source << ")";
}

struct Recorder {
    std::vector<Call> calls;
};

// Returns the source with all three channels inverted, so that neither a plain copy nor a rule
// whose result is dropped gives the expected pixels. The context must point to a Recorder.
Colour __stdcall Record(Colour destination, Colour source, void* context) {
    static_cast<Recorder*>(context)->calls.push_back({destination, source});
    return source ^ 0x00FFFFFF;
}

TEST(BlitWithCallback, CallsRowsFromTheTopLeftToRightAndWritesTheResult) {
    for (int32_t depth : {24, 32}) {
        TestSurface s(3, 2, 24), d(5, 4, depth);
        PaintDistinct(s);
        PaintDistinct(d);
        Recorder recorder;
        EXPECT_NE(Morvane::BlitWithCallback(s, d, 1, 1, 0, 0, 3, 2, 0, Record, &recorder), 0);
        // Vectors compare element by element, so this checks the order of the calls as well as
        // their arguments. The destination argument must be the colour from before the write.
        std::vector<Call> expected;
        for (int32_t j = 0; j < 2; ++j)
            for (int32_t i = 0; i < 3; ++i) expected.push_back({Distinct(1 + i, 1 + j), Distinct(i, j)});
        EXPECT_EQ(recorder.calls, expected);
        for (int32_t j = 0; j < 2; ++j)
            for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(d.At(1 + i, 1 + j), Distinct(i, j) ^ 0x00FFFFFF);
        EXPECT_EQ(d.At(0, 0), Distinct(0, 0));
        EXPECT_EQ(d.At(4, 3), Distinct(4, 3));
    }
}

TEST(BlitWithCallback, OnlyThePartInsideTheDestinationAndSourceIsVisited) {
    // In order, the cases leave 16, 4, 6, 4, 0 and 0 pixels. In the third, i starts at 1 because
    // dx is -1, so columns 0 and 1 read source columns 2 and 3 over three rows. The last two must
    // make no call at all.
    const struct {
        int32_t dx, dy, sx, sy, w, h;
    } cases[] = {
        {-2, -2, 0, 0, 6, 6}, {3, 2, 0, 0, 6, 6}, {-1, 1, 1, 0, 3, 3},
        {0, 0, -1, -1, 3, 3}, {9, 0, 0, 0, 6, 6}, {0, -9, 0, 0, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " from " << c.sx << "," << c.sy);
        TestSurface s(6, 6, 24), d(5, 4, 24);
        PaintDistinct(s);
        Morvane::FillSurface(d, kMarker);
        Recorder recorder;
        Morvane::BlitWithCallback(s, d, c.dx, c.dy, c.sx, c.sy, c.w, c.h, 0, Record, &recorder);
        std::vector<Call> expected;
        // Walks the destination by rows, which is also the order of the calls, and keeps the
        // pixels whose source position lies in both the rectangle and the source.
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 5; ++x) {
                const int32_t i = x - c.dx, j = y - c.dy, px = c.sx + i, py = c.sy + j;
                if (i >= 0 && j >= 0 && i < c.w && j < c.h && px >= 0 && py >= 0 && px < 6 && py < 6)
                    expected.push_back({kMarker, Distinct(px, py)});
            }
        EXPECT_EQ(recorder.calls, expected);
    }
}

TEST(BlitWithCallback, LowDepthDestinationsGetTheRuleResultConverted) {
    TestSurface s(2, 1, 24), d(2, 1, 16);
    s.Set(0, 0, 0x000000);
    s.Set(1, 0, 0x0000FF);
    Morvane::FillSurface(d, 0xFFFFFF);
    Recorder recorder;
    Morvane::BlitWithCallback(s, d, 0, 0, 0, 0, 2, 1, 0, Record, &recorder);
    // Stops the test here when the count is wrong, before the list is indexed.
    ASSERT_EQ(recorder.calls.size(), 2u);  // colour 0 is not skipped
    EXPECT_EQ(recorder.calls[0], (Call{0xFFFFFF, 0x000000}));
    EXPECT_EQ(d.At(0, 0), 0xFFFFFFu);
    // 0x0000FF inverted. Its channels are all 0 or 255, which 16 bits hold exactly, so no rounding
    // enters the comparison.
    EXPECT_EQ(d.At(1, 0), 0xFFFF00u);
}

}  // namespace
