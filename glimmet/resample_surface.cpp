/*
 * Resizes a Surface in up to two passes, one along rows and one along columns. ResampleSurface
 * picks a plain copy, a single pass, or both with a Surface in between. A pass checks the sizes,
 * opens each side as locked 24-bit memory through OpenSide, builds one weight table for all its
 * lines and runs the filter of resample.h. A pass that cannot get its locks, conversion Surfaces
 * or weights writes nothing and reports nothing.
 */
#include "resample_surface.h"

#include <stdlib.h>

#include "surface_helpers.h"
#include "surface_scope.h"

// ---------------------------------------------------------------------------
// The passes over Surfaces
// ---------------------------------------------------------------------------

namespace {

// One side of a pass: the Surface itself when it is 24 bits deep, else a
// one-row (or one-column) 24-bit Surface that converts through BlitRect.
// The lock is given back, then the conversion Surface goes, when the pass
// ends.
struct PassSide {
    ScopedSurface conversion;  // given storage only when used
    // Must stay declared after conversion: members are destroyed in reverse order, and the lock
    // may be on that Surface.
    SurfaceLock lock;
    Surface* line = nullptr;  // the conversion Surface, when used
    // Points into the locked Surface, so it is valid only while lock is held.
    uint8_t* bits = nullptr;
    intptr_t pitch = 0;

    // When true, bits covers the whole Surface and the pass walks through it; when false, bits
    // covers a single line that is reused for every row or column.
    bool Direct() const { return line == nullptr; }
};

// Locks the surface, or a conversion line of the given size, and fills in side. The prototype is
// fetched at the first need and shared through the reference, so a pass with two converted sides
// asks for it once. On false, whatever was already obtained is released by side's own destructor.
bool OpenSide(PassSide& side, Surface* surface, int32_t lineWidth, int32_t lineHeight, Surface*& prototype) {
    Surface* target = surface;
    if (Morvane::GetSurfaceDepth(surface) != kResampleDepth) {
        if (!prototype && (!Morvane::GetPrototypeSurface(&prototype, kResampleDepth, 1, 0) || !prototype)) return false;
        if (!CreateValidSurface(&side.conversion, lineWidth, lineHeight, prototype)) return false;
        side.line = target = &side.conversion;
    }
    side.lock = SurfaceLock(target);
    side.bits = side.lock.Bits();
    if (!side.bits) return false;
    side.pitch = side.lock.Pitch();
    return true;
}

// The pixel loops do no bounds checks of their own, so this is what keeps them inside both
// Surfaces; zero and negative sizes are refused as well.
bool Fits(Surface* surface, int32_t width, int32_t height) {
    return width > 0 && height > 0 && Morvane::GetSurfaceWidth(surface) >= width &&
           Morvane::GetSurfaceHeight(surface) >= height;
}

}  // namespace

void ResampleRows(Surface* source, int32_t sourceWidth, int32_t sourceHeight, Surface* destination,
                  int32_t destinationWidth, int32_t rows) {
    if (!Fits(source, sourceWidth, rows) || !Fits(destination, destinationWidth, rows)) return;
    Surface* prototype = nullptr;
    PassSide in, out;
    ResampleWeights* weights = nullptr;
    // The chain stops at the first failure, leaving weights null, which FreeResampleWeights
    // accepts. The weights depend only on the two widths, so one table serves every row.
    if (OpenSide(in, source, sourceWidth, 1, prototype) && OpenSide(out, destination, destinationWidth, 1, prototype) &&
        (weights = BuildResampleWeights(destinationWidth, sourceWidth, ResampleScale(destinationWidth, sourceWidth))) !=
            nullptr) {
        const uint8_t* input = in.bits;
        uint8_t* output = out.bits;
        for (int32_t r = 0; r < rows; ++r) {
            // Row r is converted into the 24-bit line before filtering; on the other side the
            // filtered line is converted back after it.
            if (!in.Direct())
                Morvane::BlitRect(source, in.line, 0, 0, 0, r, sourceWidth, 1, BlitOpaque, EffectNone, 0, 0);
            ResampleLine(input, kResampleBytesPerPixel, output, kResampleBytesPerPixel, *weights);
            if (!out.Direct())
                Morvane::BlitRect(out.line, destination, 0, r, 0, 0, destinationWidth, 1, BlitOpaque, EffectNone, 0, 0);
            // Only a direct side moves on to its next row. A conversion line keeps its address,
            // since each blit refills or empties the same row.
            if (in.Direct()) input += in.pitch;
            if (out.Direct()) output += out.pitch;
        }
    }
    FreeResampleWeights(weights);
}

void ResampleColumns(Surface* source, int32_t sourceWidth, int32_t sourceHeight, Surface* destination,
                     int32_t destinationWidth, int32_t destinationHeight) {
    // The source is checked against the destination width because this pass leaves the width
    // unchanged.
    if (!Fits(source, destinationWidth, sourceHeight) || !Fits(destination, destinationWidth, destinationHeight))
        return;
    Surface* prototype = nullptr;
    PassSide in, out;
    ResampleWeights* weights = nullptr;
    if (OpenSide(in, source, 1, sourceHeight, prototype) &&
        OpenSide(out, destination, 1, destinationHeight, prototype) &&
        (weights = BuildResampleWeights(destinationHeight, sourceHeight,
                                        ResampleScale(destinationHeight, sourceHeight))) != nullptr) {
        // With both sides in 24-bit memory, whole rows can be summed at once. The scratch needs
        // one entry per byte of a row, 300 for a width of 100; if it cannot be allocated, the
        // destination is left as it was.
        if (in.Direct() && out.Direct()) {
            const int32_t rowBytes = destinationWidth * kResampleBytesPerPixel;
            uint32_t* sums = static_cast<uint32_t*>(malloc(sizeof(uint32_t) * size_t(rowBytes)));
            if (sums) {
                ResampleColumnPixels(in.bits, in.pitch, out.bits, out.pitch, rowBytes, *weights, sums);
                free(sums);
            }
        } else {
            // One converted side is enough to force the walk by columns, since a conversion
            // Surface holds a single column.
            const uint8_t* input = in.bits;
            uint8_t* output = out.bits;
            for (int32_t x = 0; x < destinationWidth; ++x) {
                if (!in.Direct())
                    Morvane::BlitRect(source, in.line, 0, 0, x, 0, 1, sourceHeight, BlitOpaque, EffectNone, 0, 0);
                // Neighbouring pixels of a column lie one row apart, so the steps are the pitches
                // here, not the 3 bytes used along a row.
                ResampleLine(input, in.pitch, output, out.pitch, *weights);
                if (!out.Direct())
                    Morvane::BlitRect(out.line, destination, x, 0, 0, 0, 1, destinationHeight, BlitOpaque, EffectNone,
                                      0, 0);
                // The next column of a direct side starts 3 bytes further on.
                if (in.Direct()) input += kResampleBytesPerPixel;
                if (out.Direct()) output += kResampleBytesPerPixel;
            }
        }
    }
    FreeResampleWeights(weights);
}

void ResampleSurface(Surface* source, int32_t sourceWidth, int32_t sourceHeight, Surface* destination,
                     int32_t destinationWidth, int32_t destinationHeight) {
    // From 13 x 7, a target of 13 x 7 is copied, 13 x 3 takes the column pass alone, 29 x 7 the
    // row pass alone, and 5 x 16 both, by way of a 5 x 7 Surface.
    if (destinationWidth == sourceWidth && destinationHeight == sourceHeight) {
        Morvane::CopySurfaceTo(source, destination);
        return;
    }
    if (destinationWidth == sourceWidth) {
        ResampleColumns(source, sourceWidth, sourceHeight, destination, destinationWidth,
                        destinationHeight == 0 ? 1 : destinationHeight);
        return;
    }
    // A size of 0 is raised to 1, because Fits and BuildResampleWeights would refuse it.
    if (destinationWidth == 0) destinationWidth = 1;
    if (destinationHeight == sourceHeight) {
        ResampleRows(source, sourceWidth, sourceHeight, destination, destinationWidth, sourceHeight);
        return;
    }
    if (destinationHeight == 0) destinationHeight = 1;
    // The horizontal pass first, into a Surface of the destination width and
    // the source height.
    ScopedSurface between;
    // The source serves as prototype here, as it does for the destination.
    if (CreateValidSurface(&between, destinationWidth, sourceHeight, source)) {
        ResampleRows(source, sourceWidth, sourceHeight, &between, destinationWidth, sourceHeight);
        ResampleColumns(&between, destinationWidth, sourceHeight, destination, destinationWidth, destinationHeight);
    }
}
