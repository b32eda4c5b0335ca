// Surface life cycle, locking and the pixel operations.
#include <stdlib.h>
#include <string.h>

#include "test_support.h"

using namespace morvane_test;

namespace {

TEST(SurfaceLifeCycle, ConstructZeroesAndHasNoPixels) {
    Surface s;
    // Filled with garbage first, so that the zeroes checked below can only come from
    // ConstructSurface.
    memset(&s, 0xAB, sizeof s);
    Morvane::ConstructSurface(&s);
    EXPECT_EQ(s.Storage, nullptr);
    EXPECT_EQ(s.Bits, nullptr);
    EXPECT_EQ(s.Pitch, 0);
    EXPECT_EQ(s.LockCount, 0);
    EXPECT_EQ(Morvane::IsSurfaceValid(&s), 0);
    EXPECT_EQ(Morvane::GetSurfaceWidth(&s), 0);
    EXPECT_EQ(Morvane::LockSurface(&s), nullptr);
    // Destructing a Surface that never had storage must work as well.
    Morvane::DestructSurface(&s);
}

TEST(SurfaceLifeCycle, CreateWithoutPrototypeIs24Bits) {
    TestSurface s;
    ASSERT_NE(Morvane::CreateSurface(s, 5, 3, nullptr), 0);
    EXPECT_NE(Morvane::IsSurfaceValid(s), 0);
    EXPECT_EQ(Morvane::GetSurfaceWidth(s), 5);
    EXPECT_EQ(Morvane::GetSurfaceHeight(s), 3);
    EXPECT_EQ(Morvane::GetSurfaceDepth(s), 24);
    EXPECT_EQ(s.At(4, 2), 0u);  // new pixels are black
}

TEST(SurfaceLifeCycle, CreateTakesThePrototypesDepth) {
    for (int32_t depth : kDepths) {
        SCOPED_TRACE(depth);
        TestSurface prototype(2, 2, depth);
        TestSurface s;
        // The size comes from the arguments and only the depth from the 2 x 2 prototype.
        ASSERT_NE(Morvane::CreateSurface(s, 7, 4, prototype), 0);
        EXPECT_EQ(Morvane::GetSurfaceDepth(s), depth);
    }
}

TEST(SurfaceLifeCycle, RecreatingFreesTheEarlierStorageAndMayUseItselfAsPrototype) {
    TestSurface s(3, 3, 16);
    void* first = s.get()->Storage;
    ASSERT_NE(Morvane::CreateSurface(s, 9, 2, s), 0);
    // The new storage is allocated while the old one still exists, so the two addresses cannot be
    // equal.
    EXPECT_NE(s.get()->Storage, first);
    EXPECT_EQ(Morvane::GetSurfaceWidth(s), 9);
    EXPECT_EQ(Morvane::GetSurfaceDepth(s), 16);
}

TEST(SurfaceLifeCycle, BadSizesFailAndKeepTheSurface) {
    // Beside sides of 0 or less, these go over the limit by width, by height or by both. 65536 x
    // 65536 is 2 to the power of 32 pixels, a product that would wrap to 0 in 32-bit arithmetic
    // and look small.
    const struct {
        int32_t w, h;
    } cases[] = {{0, 5},          {5, 0},          {-1, 5},          {5, -7},
                 {0x7FFFFFFF, 1}, {1, 0x7FFFFFFF}, {100000, 100000}, {0x40000000, 0x40000000},
                 {65536, 65536}};
    TestSurface s(4, 4, 24);
    // A known pixel tells whether a failed call kept the old storage or put a new, black one of
    // the same size in its place.
    s.Set(1, 1, 0x123456);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(Morvane::CreateSurface(s, c.w, c.h, nullptr), 0);
        EXPECT_EQ(Morvane::GetSurfaceWidth(s), 4);
        EXPECT_EQ(s.At(1, 1), 0x123456u);
    }
    // A Surface that had no storage must still have none after the failure.
    TestSurface empty;
    EXPECT_EQ(Morvane::CreateSurface(empty, 100000, 100000, nullptr), 0);
    EXPECT_EQ(Morvane::IsSurfaceValid(empty), 0);
}

TEST(SurfaceLifeCycle, FreeStorageKeepsTheObjectUsable) {
    TestSurface s(4, 4, 32);
    Morvane::FreeSurfaceStorage(s);
    EXPECT_EQ(Morvane::IsSurfaceValid(s), 0);
    Morvane::FreeSurfaceStorage(s);  // twice is harmless
    ASSERT_NE(Morvane::CreateSurface(s, 2, 2, nullptr), 0);
    EXPECT_NE(Morvane::IsSurfaceValid(s), 0);
}

TEST(SurfaceLifeCycle, NewAndDeleteOnTheHeap) {
    Surface* s = Morvane::NewSurface();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Morvane::IsSurfaceValid(s), 0);
    ASSERT_NE(Morvane::CreateSurface(s, 8, 8, nullptr), 0);
    // Deletes a Surface that still has storage, so this covers freeing both the pixels and the
    // object.
    Morvane::DeleteSurface(s);
    Morvane::DeleteSurface(nullptr);
}

TEST(SurfaceLock, GivesTopDownRowsWithDwordPitchAndCountsNesting) {
    const struct { int32_t depth, bytes; } cases[] = {{8, 1}, {15, 2}, {16, 2}, {24, 3}, {32, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        TestSurface s(5, 3, c.depth);
        s.Set(2, 1, 0xFFFFFF);
        uint8_t* bits = Morvane::LockSurface(s);
        ASSERT_NE(bits, nullptr);
        EXPECT_EQ(s.get()->Bits, bits);
        EXPECT_EQ(s.get()->Pitch % 4, 0);
        // Together with the multiple of 4, the two bounds allow exactly one pitch. At 24 bits a
        // row has 15 bytes, so the pitch must be at least 15 and below 19, which leaves 16.
        EXPECT_GE(s.get()->Pitch, 5 * c.bytes);
        EXPECT_LT(s.get()->Pitch, 5 * c.bytes + 4);
        // row 1 is one pitch below the top row, and the white pixel is not zero there
        const uint8_t* pixel = bits + s.get()->Pitch + 2 * c.bytes;
        EXPECT_NE(pixel[0], 0);
        EXPECT_EQ(bits[2 * c.bytes], 0);
        // A nested lock gives the same address and raises the count, so the first unlock below
        // must leave Bits set and the second clears it.
        EXPECT_EQ(Morvane::LockSurface(s), bits);
        EXPECT_EQ(s.get()->LockCount, 2);
        Morvane::UnlockSurface(s);
        EXPECT_EQ(s.get()->Bits, bits);
        Morvane::UnlockSurface(s);
        EXPECT_EQ(s.get()->LockCount, 0);
        EXPECT_EQ(s.get()->Bits, nullptr);
        Morvane::UnlockSurface(s);  // unbalanced: ignored
        EXPECT_EQ(s.get()->LockCount, 0);
    }
}

TEST(SurfacePixels, TrueColourRoundTripsExactly) {
    const Colour colours[] = {0x000000, 0xFFFFFF, 0x010203, 0x00FF00, 0x123456, 0xFEDCBA, 0x800080, 0x7F7F80};
    for (int32_t depth : kTrueColourDepths) {
        TestSurface s(3, 3, depth);
        // Every colour goes to the same pixel, so a channel that was not written would still show
        // the value of the colour before.
        for (Colour c : colours) {
            s.Set(1, 2, c);
            EXPECT_EQ(s.At(1, 2), c) << depth;
        }
        s.Set(0, 0, 0xFF112233);  // the top byte is not part of a colour
        EXPECT_EQ(s.At(0, 0), 0x112233u);
    }
}

// Bit replication turns level 8 into 8 * 8 + 2 = 66 (0x42) and level 16 into 16 * 8 + 4 = 132
// (0x84). The 6-bit green level 32 becomes 32 * 4 + 2 = 130 (0x82). In the cube 128 lies 25 from
// 153 but 26 from 102. Red is the low byte of a Colour, so the expected values end in it.
TEST(SurfacePixels, LowDepthsHoldTheNearestRepresentableColour) {
    // (64, 128, 255): 5-bit levels 8, 16, 31 and 6-bit green 32, read back by bit replication;
    // at 8 bits the nearest entry of the default palette's cube (51, 153, 255).
    const struct {
        int32_t depth;
        Colour expected;
    } cases[] = {{15, 0x00FF8442}, {16, 0x00FF8242}, {8, 0x00FF9933}};
    for (const auto& c : cases) {
        TestSurface s(2, 2, c.depth);
        s.Set(1, 1, Rgb(64, 128, 255));
        EXPECT_EQ(s.At(1, 1), c.expected) << c.depth;
    }
}

TEST(SurfacePixels, EveryRepresentableLevelRoundTripsAtFifteenAndSixteenBits) {
    for (int32_t depth : {15, 16}) {
        TestSurface s(1, 1, depth);
        for (int v = 0; v < 256; ++v) {
            s.Set(0, 0, Rgb(v, v, v));
            const Colour once = s.At(0, 0);
            // The bounds are half a step. Five bits give steps of about 8.2, so the error is at
            // most 4; the six bits of green at depth 16, found at shift 8, give steps of about 4,
            // so at most 2.
            for (int shift : {0, 8, 16})
                EXPECT_LE(abs(static_cast<int>((once >> shift) & 0xFF) - v), depth == 16 && shift == 8 ? 2 : 4);
            // A colour that was read back is representable by definition, so storing it again must
            // not move it to another level.
            s.Set(0, 0, once);
            EXPECT_EQ(s.At(0, 0), once) << depth << " level " << v;
        }
    }
}

TEST(SurfacePixels, PaletteColoursRoundTripAtEightBits) {
    TestSurface s(1, 1, 8);
    // Each channel here is a multiple of 0x33, the step of the palette's colour cube, so the
    // nearest entry is the colour itself.
    for (Colour c : {0x000000u, 0xFFFFFFu, 0x0000FFu, 0x33CC66u, 0x999999u}) {
        s.Set(0, 0, c);
        EXPECT_EQ(s.At(0, 0), c);
    }
}

TEST(SurfacePixels, OutsideReadsZeroAndWritesNothing) {
    // Lists positions one step past each edge and some far away, where a pixel address computed
    // without a check would lie well outside the storage.
    const struct {
        int32_t x, y;
    } outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {-100000, 5}, {0x7FFFFFFF, 0}};
    for (int32_t depth : kDepths) {
        TestSurface s(4, 3, depth);
        Morvane::FillSurface(s, 0xFFFFFF);
        for (const auto& p : outside) {
            // Starts with a value other than 0, so the check sees that GetPixel itself clears it.
            Colour c = 0x12345678;
            EXPECT_EQ(Morvane::GetPixel(s, p.x, p.y, &c), 0);
            EXPECT_EQ(c, 0u);
            // Black on an all-white Surface: a write that landed on any pixel would show in the
            // loop over all pixels below.
            s.Set(p.x, p.y, 0);
        }
        for (Colour c : s.Pixels()) EXPECT_EQ(c, 0xFFFFFFu);
        Colour c = 1;
        // The last column and row still count as inside.
        EXPECT_NE(Morvane::GetPixel(s, 3, 2, &c), 0);
    }
    TestSurface none;
    Colour c = 5;
    // A Surface without storage reports its pixels as outside, and the colour is cleared here too.
    EXPECT_EQ(Morvane::GetPixel(none, 0, 0, &c), 0);
    EXPECT_EQ(c, 0u);
}

TEST(SurfacePixels, FillSetsEveryPixelInEveryDepth) {
    for (int32_t depth : kDepths) {
        // An odd width gives the rows padding at every depth except 32, so a fill that confused
        // row length and pitch would shift the later rows.
        TestSurface s(7, 5, depth);
        Morvane::FillSurface(s, 0x4080C0);
        for (Colour c : s.Pixels()) ASSERT_EQ(c, Representable(depth, 0x4080C0)) << depth;
    }
}

TEST(SurfacePixels, ReplaceColourChangesExactlyThePixelsOfTheOldColour) {
    for (int32_t depth : kDepths) {
        SCOPED_TRACE(depth);
        TestSurface s(4, 2, depth);
        Morvane::FillSurface(s, 0x0000FF);
        s.Set(1, 0, 0xFFFFFF);
        s.Set(3, 1, 0xFFFFFF);
        s.Set(2, 1, 0x00FF00);
        // White to black is exact at every depth, while the two untouched colours are compared in
        // the form the depth can hold.
        Morvane::ReplaceColour(s, 0x000000, 0xFFFFFF);
        EXPECT_EQ(s.At(1, 0), 0u);
        EXPECT_EQ(s.At(3, 1), 0u);
        EXPECT_EQ(s.At(2, 1), Representable(depth, 0x00FF00));
        EXPECT_EQ(s.At(0, 0), Representable(depth, 0x0000FF));
    }
    // 24 bits compare exactly: a near colour stays
    TestSurface s(2, 1, 24);
    s.Set(0, 0, 0x808080);
    // Differs from the replaced colour by 1 in red alone.
    s.Set(1, 0, 0x808081);
    Morvane::ReplaceColour(s, 0x112233, 0x808080);
    EXPECT_EQ(s.At(0, 0), 0x112233u);
    EXPECT_EQ(s.At(1, 0), 0x808081u);
}

TEST(SurfacePixels, SetPaletteFromKeepsEightBitPixelsAndIgnoresOtherDepths) {
    TestSurface a(2, 1, 8), b(2, 1, 8), c(2, 1, 24);
    a.Set(0, 0, 0x33CC66);
    // Both Surfaces were made alike at 8 bits, so taking over the palette must leave the colour of
    // the stored index as it is.
    Morvane::SetPaletteFrom(a, b, 0);
    EXPECT_EQ(a.At(0, 0), 0x33CC66u);
    c.Set(0, 0, 0x123456);
    // A 24-bit Surface has no use for a palette; the call must return without touching its pixels.
    Morvane::SetPaletteFrom(c, a, 0);
    EXPECT_EQ(c.At(0, 0), 0x123456u);
}

TEST(SurfaceFlip, WholeSurfaceInEveryDepth) {
    for (int32_t depth : kDepths) {
        SCOPED_TRACE(depth);
        // The copy has the same depth, so rounding affects both sides alike. Both dimensions are
        // odd, which covers the middle column and row that stay in place.
        TestSurface s(5, 3, depth), original(5, 3, depth);
        PaintDistinct(s);
        PaintDistinct(original);
        Morvane::FlipHorizontally(s);
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 5; ++x) ASSERT_EQ(s.At(x, y), original.At(4 - x, y));
        // A second flip restores the rows, so the vertical flip can be compared with the unchanged
        // original.
        Morvane::FlipHorizontally(s);
        Morvane::FlipVertically(s);
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 5; ++x) ASSERT_EQ(s.At(x, y), original.At(x, 2 - y));
    }
}

TEST(SurfaceFlip, RectanglesAreClippedToTheSurface) {
    TestSurface s(6, 4, 24), original(6, 4, 24);
    PaintDistinct(s);
    PaintDistinct(original);
    Morvane::FlipRectHorizontally(s, 3, 1, 10, 2);  // clipped to x 3..5, rows 1..2
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const bool inside = x >= 3 && y >= 1 && y <= 2;
            // Within columns 3 to 5 the mirror image of x is 8 - x: 3 and 5 change places and 4
            // stays.
            EXPECT_EQ(s.At(x, y), inside ? original.At(8 - x, y) : original.At(x, y)) << x << "," << y;
        }
    // Painted anew, so that the second case starts from the original again.
    PaintDistinct(s);
    Morvane::FlipRectVertically(s, -2, -1, 4, 3);  // clipped to columns 0..1, rows 0..1
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const bool inside = x <= 1 && y <= 1;
            // Only rows 0 and 1 are left of the three requested, so they change places with each
            // other.
            EXPECT_EQ(s.At(x, y), inside ? original.At(x, 1 - y) : original.At(x, y)) << x << "," << y;
        }
    // Clipping leaves nothing of these two rectangles, so both calls must return before they
    // compute a row address.
    Morvane::FlipRectVertically(s, 10, 10, 5, 5);  // fully outside
    Morvane::FlipRectHorizontally(s, 0, 0, 0, 4);
}

TEST(SurfaceCopy, CloneHasTheSourcesSizeDepthAndPixels) {
    for (int32_t depth : kDepths) {
        SCOPED_TRACE(depth);
        // The clone starts with storage of another size and depth, which has to be replaced and
        // not reused.
        TestSurface source(6, 3, depth), clone(1, 1, 24);
        PaintDistinct(source);
        ASSERT_NE(Morvane::CloneSurface(clone, source, -1, -1), 0);
        EXPECT_EQ(Morvane::GetSurfaceDepth(clone), depth);
        EXPECT_EQ(clone.Width(), 6);
        EXPECT_EQ(clone.Height(), 3);
        EXPECT_EQ(clone.Pixels(), source.Pixels());
        // Separate storage means that later changes to one do not reach the other.
        EXPECT_NE(clone.get()->Storage, source.get()->Storage);
    }
    TestSurface empty, clone;
    // A source without storage cannot be cloned.
    EXPECT_EQ(Morvane::CloneSurface(clone, empty, -1, -1), 0);
}

TEST(SurfaceCopy, CopyToConvertsAndTheDestinationKeepsItsSize) {
    TestSurface source(4, 3, 24);
    PaintDistinct(source);
    for (int32_t depth : kDepths) {
        SCOPED_TRACE(depth);
        // Narrower and taller than the 4 x 3 source, so one call covers both cases: columns 2 and
        // 3 are cut off, and rows 3 and 4 keep the white they had.
        TestSurface smaller(2, 5, depth);
        Morvane::FillSurface(smaller, 0xFFFFFF);
        ASSERT_NE(Morvane::CopySurfaceTo(source, smaller), 0);
        EXPECT_EQ(smaller.Width(), 2);
        EXPECT_EQ(smaller.Height(), 5);
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 2; ++x)
                EXPECT_EQ(smaller.At(x, y),
                          y < 3 ? Representable(depth, Distinct(x, y)) : Representable(depth, 0xFFFFFF));
    }
}

}  // namespace
