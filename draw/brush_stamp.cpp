// The stamp engine: the mask loaded from its bitmap, the walk that lays a
// stamp at every spacing along a line, each stamp mixed into the paper
// straight in locked pixel memory or through the host's per-pixel blit, and
// the stroke's coverage grown, shrunk and cleared tile by tile.
#include "brush_stamp.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Pixel memory holds blue, green, red, while a Colour has red in its low byte: the bytes 10 20 30
// (hex) become 0x102030.
Colour ReadPixel(const uint8_t* pixel) { return Colour(pixel[2]) | (Colour(pixel[1]) << 8) | (Colour(pixel[0]) << 16); }

// A 32-bit pixel's fourth byte is written 0, as the library's blits do.
void WritePixel(uint8_t* pixel, int32_t bytesPerPixel, Colour colour) {
    pixel[0] = uint8_t(colour >> 16);
    pixel[1] = uint8_t(colour >> 8);
    pixel[2] = uint8_t(colour);
    if (bytesPerPixel == 4) pixel[3] = 0;
}

// Callers take 0, the answer for any other depth, to mean that the pixels cannot be reached
// directly.
int32_t BytesPerPixelOf(Surface* surface) {
    const int32_t depth = Morvane::GetSurfaceDepth(surface);
    return depth == 24 ? 3 : depth == 32 ? 4 : 0;
}

// Lays the tile grid over a width x height coverage, every tile touched or none.
void SetTileGrid(StrokeCoverage& coverage, int32_t width, int32_t height, bool touched) {
    // Rounding up makes the grid reach the far edge: with 64 tiles, a width of 1000 gives tiles 16
    // wide, 1024 in all. The minimum of 1 keeps NoteCoverageWritten from dividing by zero on an
    // empty side.
    const int32_t tiles = std::size(coverage.touchedTiles);
    coverage.tileWidth = std::max((width + tiles - 1) / tiles, 1);
    coverage.tileHeight = std::max((height + tiles - 1) / tiles, 1);
    for (uint64_t& row : coverage.touchedTiles) row = touched ? ~uint64_t(0) : 0;
}

// Clears the touched tiles of locked coverage pixels, a run of neighbouring
// tiles at a time.
void ClearTouchedTiles(StrokeCoverage& coverage, uint8_t* bits, int32_t pitch, int32_t bytesPerPixel, int32_t width,
                       int32_t height) {
    const int32_t tiles = std::size(coverage.touchedTiles);
    for (int32_t r = 0; r < tiles; ++r) {
        uint64_t row = coverage.touchedTiles[r];
        coverage.touchedTiles[r] = 0;
        const int32_t top = r * coverage.tileHeight, bottom = std::min(top + coverage.tileHeight, height);
        // Rounded-up tiles can leave whole rows below the bottom edge; top < bottom skips them.
        // The loop also stops as soon as no marked tile remains in the row.
        for (int32_t c = 0; row != 0 && top < bottom; ++c, row >>= 1) {
            if (!(row & 1)) continue;
            int32_t end = c;
            // Joins neighbouring marks into one memset per line. For row bits 1110, c stops at 1
            // and end reaches 3, so columns 1 to 3 are cleared together and the scan resumes at 4.
            while (row & 2) {
                row >>= 1;
                ++end;
            }
            const int32_t left = c * coverage.tileWidth;
            const int32_t right = std::min((end + 1) * coverage.tileWidth, width);
            c = end;
            for (int32_t y = top; y < bottom && left < right; ++y)
                memset(bits + intptr_t(y) * pitch + intptr_t(left) * bytesPerPixel, 0,
                       size_t(right - left) * size_t(bytesPerPixel));
        }
    }
}

}  // namespace

// Each side only grows: 800 x 600 asked for 300 x 900 becomes 800 x 900. The coverage comes out
// blank even when the size stays the same, so this must not run in the middle of a stroke whose
// coverage is still needed.
bool GrowStrokeCoverage(StrokeCoverage& coverage, int32_t width, int32_t height, Surface* prototype) {
    int32_t oldWidth = 0, oldHeight = 0;
    if (coverage.surface) {
        oldWidth = Morvane::GetSurfaceWidth(coverage.surface);
        oldHeight = Morvane::GetSurfaceHeight(coverage.surface);
        width = std::max(width, oldWidth);
        height = std::max(height, oldHeight);
        // The old storage goes before the new is made, so a failure below has to create the old
        // size again. The result is false even if that succeeds.
        Morvane::FreeSurfaceStorage(coverage.surface);
    } else {
        coverage.surface = OwnedSurface::New();
        if (!coverage.surface) return false;
    }
    if (!Morvane::CreateSurface(coverage.surface, width, height, prototype)) {
        // Keep what the other papers already relied on.
        if (oldWidth > 0 && oldHeight > 0 && Morvane::CreateSurface(coverage.surface, oldWidth, oldHeight, prototype)) {
            Morvane::FillSurface(coverage.surface, 0);
            SetTileGrid(coverage, oldWidth, oldHeight, false);
        }
        return false;
    }
    Morvane::FillSurface(coverage.surface, 0);
    SetTileGrid(coverage, width, height, false);
    return true;
}

// Each side only shrinks: 800 x 600 asked for 300 x 900 becomes 300 x 600. An empty size drops the
// surface but leaves stampCount alone, since the stamps still hold the coverage.
void ShrinkStrokeCoverage(StrokeCoverage& coverage, int32_t width, int32_t height, Surface* prototype) {
    if (!coverage.surface) return;
    if (width <= 0 || height <= 0) {
        coverage.surface.reset();
        return;
    }
    const int32_t oldWidth = Morvane::GetSurfaceWidth(coverage.surface);
    const int32_t oldHeight = Morvane::GetSurfaceHeight(coverage.surface);
    if (width >= oldWidth && height >= oldHeight) return;
    width = std::min(width, oldWidth);
    height = std::min(height, oldHeight);
    OwnedSurface smaller = OwnedSurface::New();
    // On failure the larger coverage stays in use with its contents and marks.
    if (!smaller || !Morvane::CreateSurface(smaller, width, height, prototype)) return;
    // A stroke may go on on a paper that stays: its coverage goes along.
    Morvane::BlitRect(coverage.surface, smaller, 0, 0, 0, 0, width, height, 0, 0, 0, 0);
    coverage.surface = std::move(smaller);
    // The tile size changes with the surface, so the old marks no longer fit. Marking every tile
    // makes the next clear go over the whole coverage once.
    SetTileGrid(coverage, width, height, true);  // what was kept lies anywhere
}

void ClearStrokeCoverage(StrokeCoverage& coverage) {
    if (!coverage.surface) return;
    // A stroke covers a small part of a large paper: clearing the whole
    // coverage after each stroke would cost more than the stroke.
    const int32_t bytesPerPixel = coverage.tileWidth ? BytesPerPixelOf(coverage.surface) : 0;
    const SurfaceLock lock = bytesPerPixel ? SurfaceLock(coverage.surface) : SurfaceLock();
    // Without a grid, a known depth or a lock, the whole surface is filled. The marks stay set on
    // this path, which only makes a later clear do more than it needs.
    if (!lock) {
        Morvane::FillSurface(coverage.surface, 0);
        return;
    }
    ClearTouchedTiles(coverage, lock.Bits(), lock.Pitch(), bytesPerPixel, lock.Width(), lock.Height());
}

void HoldStrokeCoverage(StrokeCoverage& coverage) { ++coverage.stampCount; }

// Each call must pair with one HoldStrokeCoverage. The surface is released when the last holder
// lets go.
void LetGoStrokeCoverage(StrokeCoverage& coverage) {
    if (--coverage.stampCount == 0) coverage.surface.reset();
}

// Marks the tiles under a rectangle whose right and bottom edges are exclusive, so that
// ClearStrokeCoverage finds them. A written pixel outside a marked tile would survive into the
// next stroke.
void BrushStamp::NoteCoverageWritten(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const int32_t tiles = std::size(coverage_.touchedTiles);
    if (rule_ != StampRule::Covered || !coverage_.tileWidth) return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left >= right || top >= bottom) return;
    const int32_t firstColumn = left / coverage_.tileWidth;
    // Only the last column is capped, so a rectangle wholly to the right of the grid gives
    // firstColumn > lastColumn and marks nothing.
    const int32_t lastColumn = std::min((right - 1) / coverage_.tileWidth, tiles - 1);
    const int32_t lastRow = std::min((bottom - 1) / coverage_.tileHeight, tiles - 1);
    if (firstColumn > lastColumn) return;
    // For columns 2 to 4 the shift by 61 leaves 111, moved up to 11100. Starting from all ones
    // also works for a full row of 64, where shifting a 1 by 64 would be undefined.
    const uint64_t columns = (~uint64_t(0) >> (63 - (lastColumn - firstColumn))) << firstColumn;
    for (int32_t r = top / coverage_.tileHeight; r <= lastRow; ++r) coverage_.touchedTiles[r] |= columns;
}

BrushStamp::BrushStamp(StrokeCoverage& coverage, StampRule rule, uint8_t opacity)
    : opacity_(opacity), rule_(rule), coverage_(coverage) {
    HoldStrokeCoverage(coverage_);
}

BrushStamp::~BrushStamp() { LetGoStrokeCoverage(coverage_); }

// A zero width and height make MaskLevel answer -1 and keep both ways of laying from touching a
// pixel. The spacing is not reset.
void BrushStamp::EmptyMask() {
    Morvane::FreeSurfaceStorage(&mask_);
    Morvane::FreeSurfaceStorage(&colour_);
    levels_.clear();
    originX_ = originY_ = width_ = height_ = 0;
}

// Resource 0 means no mask and counts as success. After a successful load, SetSpacing and
// SetColour must be called again if their values are to hold: the spacing is replaced here and
// colour_ is created anew.
bool BrushStamp::LoadMask(HMODULE module, int32_t resourceId, Surface* prototype) {
    EmptyMask();
    maskResource_ = resourceId;
    if (resourceId == 0) return true;

    // The library takes the bitmap's size when asked to (1).
    if (!Morvane::CreateSurface(&mask_, 1, 1, prototype) ||
        !Morvane::LoadImageResource(&mask_, module, resourceId, 1)) {
        // No mask: the stamp stays empty and lays nothing.
        EmptyMask();
        return false;
    }
    const int32_t width = Morvane::GetSurfaceWidth(&mask_);
    const int32_t height = Morvane::GetSurfaceHeight(&mask_);
    // -1 stands for a pixel that lays nothing. The clamps keep a negative size from turning into a
    // huge size_t.
    levels_.assign(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), -1);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            Colour pixel = 0;
            Morvane::GetPixel(&mask_, x, y, &pixel);
            // White stays white in mask_, which is how the callback rules recognise a pixel to
            // leave alone.
            if (pixel == 0xFFFFFF) continue;
            // Turns darkness into a level from 1 to 128: black gives 0x808080, level 128, and a
            // red of 0xFE gives half 127 and 0x010101, level 1. As half never exceeds 127, the
            // subtraction borrows nothing between components.
            const Colour half = (pixel >> 1) & 0x7F;  // half of the red component
            Morvane::SetPixel(&mask_, x, y, 0x808080 - half * 0x010101);
            Colour grey = 0;
            // Reading the pixel back stores the level as the surface really kept it, so levels_
            // agrees with what the callback rules read from mask_.
            Morvane::GetPixel(&mask_, x, y, &grey);
            levels_[size_t(y) * size_t(width) + size_t(x)] = int16_t(grey & 0xFF);
        }
    }
    width_ = width;
    height_ = height;
    // Centres the mask on the stamp's position: width 5 gives -2, two pixels on either side.
    // Division truncates towards zero, so width 4 gives -1, with one pixel before and two after.
    originX_ = (1 - width) / 2;
    originY_ = (1 - height) / 2;
    // A quarter of the mask is the default. A side below 4 gives 0, and a single zero is enough
    // for StampLine to lay at every step.
    spacingX_ = width / 4;
    spacingY_ = height / 4;
    if (!Morvane::CreateSurface(&colour_, width, height, prototype)) {
        EmptyMask();
        return false;
    }
    return true;
}

void BrushStamp::SetSpacing(uint8_t percent) {
    spacingPercent_ = percent;
    if (percent == 0) {
        spacingX_ = spacingY_ = 0;
        return;
    }
    // Rounds to the nearest pixel: a width of 15 at 25 percent is 3.75 and becomes 4.
    spacingX_ = int32_t(floor(width_ * percent * 0.01 + 0.5));
    spacingY_ = int32_t(floor(height_ * percent * 0.01 + 0.5));
}

// The colour is kept twice: LayDirect mixes from the value, the host's blit from the filled
// surface.
void BrushStamp::SetColour(Colour colour) {
    colourValue_ = colour;
    Morvane::FillSurface(&colour_, colour);
}

int32_t BrushStamp::MaskLevel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    return levels_[size_t(y) * size_t(width_) + size_t(x)];
}

// The blit hands its callback no coordinates, so the stamp follows along itself, left to right and
// then down. With leftClip_ 0 and visibleWidth_ 3, sourceX_ runs 0, 1, 2 and returns to 0 a row
// lower, while destinationX_ goes back by 2.
void BrushStamp::AdvancePosition() {
    if (sourceX_ < leftClip_ + visibleWidth_ - 1) {
        ++sourceX_;
        ++destinationX_;
    } else {
        ++sourceY_;
        ++destinationY_;
        sourceX_ = leftClip_;
        destinationX_ -= visibleWidth_ - 1;
    }
}

Colour __stdcall BrushStamp::PlainRule(Colour destination, Colour source, void* context) {
    BrushStamp& stamp = *static_cast<BrushStamp*>(context);
    Colour mask = 0xFFFFFF;
    Morvane::GetPixel(&stamp.mask_, stamp.sourceX_, stamp.sourceY_, &mask);
    Colour result = destination;
    if (mask != 0xFFFFFF) result = PlainStampPixel(stamp.Mixing(), destination, source, int32_t(mask & 0xFF));
    // Needed for skipped pixels too; one missed step would shift the mask for the rest of the
    // stamp.
    stamp.AdvancePosition();
    return result;
}

Colour __stdcall BrushStamp::CoveredRule(Colour destination, Colour source, void* context) {
    BrushStamp& stamp = *static_cast<BrushStamp*>(context);
    Colour mask = 0xFFFFFF;
    Morvane::GetPixel(&stamp.mask_, stamp.sourceX_, stamp.sourceY_, &mask);
    Colour result = destination;
    if (mask != 0xFFFFFF) {
        Colour paper = 0, covered = 0;
        Morvane::GetPixel(stamp.destination_, stamp.destinationX_, stamp.destinationY_, &paper);
        // Without a coverage surface, covered stays 0, as if the stroke had not been here yet.
        if (stamp.coverage_.surface)
            Morvane::GetPixel(stamp.coverage_.surface, stamp.destinationX_, stamp.destinationY_, &covered);
        int32_t reached = -1;
        result = CoveredStampPixel(stamp.Mixing(), destination, paper, source, int32_t(mask & 0xFF),
                                   int32_t(covered & 0xFF), &reached);
        // A negative reached means the coverage is to stay as it was. Otherwise the level goes
        // into all three components, of which the low one is read back.
        if (reached >= 0 && stamp.coverage_.surface)
            Morvane::SetPixel(stamp.coverage_.surface, stamp.destinationX_, stamp.destinationY_,
                              Colour(reached) * 0x010101);
    }
    stamp.AdvancePosition();
    return result;
}

void BrushStamp::Lay(int32_t x, int32_t y, Surface* temp) {
    const int32_t x0 = x + originX_, y0 = y + originY_;
    // The rules start from these values, so they must match the part of the stamp the blit visits.
    // With width 5 at x0 = -1, leftClip_ is 1, visibleWidth_ 4, and the walk starts at source
    // column 1 and destination column 0.
    leftClip_ = std::max(0, -x0);
    const int32_t rightOverflow = std::max(0, x0 + width_ - Morvane::GetSurfaceWidth(destination_));
    visibleWidth_ = width_ - leftClip_ - rightOverflow;
    sourceX_ = leftClip_;
    sourceY_ = std::max(0, -y0);
    destinationX_ = std::max(0, x0);
    destinationY_ = std::max(0, y0);
    // The bottom edge may pass the surface; NoteCoverageWritten caps it to the last tile row.
    NoteCoverageWritten(destinationX_, destinationY_, destinationX_ + visibleWidth_, y0 + height_);
    if (width_ > 0 && height_ > 0)
        Morvane::BlitWithCallback(temp, destination_, x0, y0, 0, 0, width_, height_, 0,
                                  rule_ == StampRule::Covered ? &CoveredRule : &PlainRule, this);
    // Remembered even when the stamp fell wholly outside, so the spacing carries on from there.
    lastX_ = x;
    lastY_ = y;
}

void BrushStamp::LayDirect(int32_t x, int32_t y, uint8_t* bits, int32_t pitch, int32_t bytesPerPixel,
                           int32_t destinationWidth, int32_t destinationHeight, Colour source) {
    const int32_t x0 = x + originX_, y0 = y + originY_;
    leftClip_ = std::max(0, -x0);
    visibleWidth_ = width_ - leftClip_ - std::max(0, x0 + width_ - destinationWidth);
    const int32_t topClip = std::max(0, -y0);
    // First mask row past the bottom edge: height 5 at y0 = 98 on a destination 100 high gives 2,
    // so rows 98 and 99 are written.
    const int32_t rowEnd = height_ - std::max(0, y0 + height_ - destinationHeight);
    lastX_ = x;
    lastY_ = y;
    NoteCoverageWritten(x0 + leftClip_, y0 + topClip, x0 + leftClip_ + visibleWidth_, y0 + rowEnd);
    // The loop reads only locals: its byte writes could alias any member, so
    // members would be read again for every pixel.
    const StampMixing mixing = Mixing();
    const bool plain = rule_ == StampRule::Plain;
    const int32_t from = leftClip_, to = leftClip_ + visibleWidth_, coverageWidth = coverageWidth_;
    for (int32_t sy = topClip; sy < rowEnd && from < to; ++sy) {
        const int32_t dy = y0 + sy;
        uint8_t* row = bits + intptr_t(dy) * pitch;
        const int16_t* levels = &levels_[size_t(sy) * size_t(width_)];
        // The coverage may be smaller than the destination. Pixels beyond it read as 0 and record
        // nothing.
        uint8_t* coverageRow =
            coverageBits_ && dy < coverageHeight_ ? coverageBits_ + intptr_t(dy) * coveragePitch_ : nullptr;
        for (int32_t sx = from; sx < to; ++sx) {
            const int32_t level = levels[sx];
            if (level < 0) continue;
            const int32_t dx = x0 + sx;
            uint8_t* pixel = row + intptr_t(dx) * bytesPerPixel;
            const Colour d = ReadPixel(pixel);
            if (plain) {
                WritePixel(pixel, bytesPerPixel, PlainStampPixel(mixing, d, source, level));
                continue;
            }
            // Three bytes per pixel hold here because StampLine takes the direct way only with a
            // 24-bit coverage or none it can use.
            uint8_t* covered = coverageRow && dx < coverageWidth ? coverageRow + dx * 3 : nullptr;
            int32_t reached = -1;
            // The pixel is passed as both destination and paper, which the callback rule receives
            // from two separate sources.
            WritePixel(pixel, bytesPerPixel,
                       CoveredStampPixel(mixing, d, d, source, level, covered ? covered[0] : 0, &reached));
            if (covered && reached >= 0) covered[0] = covered[1] = covered[2] = uint8_t(reached);
        }
    }
}

void BrushStamp::StampLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Surface* destination, uint32_t flags,
                           Colour blankSubstitute) {
    // Without the flag, the substitute of an earlier call stays in force.
    if (flags & kStampUseBlankSubstitute) blankSubstitute_ = blankSubstitute;
    flags_ = flags;
    destination_ = destination;

    // Direct pixel access needs a 24- or 32-bit destination and, for the
    // covered rule, a 24-bit coverage (or none at all, which reads as 0).
    int32_t bytesPerPixel = directPixels && destination ? BytesPerPixelOf(destination) : 0;
    Surface* coverage = rule_ == StampRule::Covered ? coverage_.surface.get() : nullptr;
    // A valid coverage of another depth sends the whole line to the host's way. An invalid one
    // does not: coverageBits_ then stays null and the coverage reads as 0.
    if (coverage && Morvane::IsSurfaceValid(coverage) && BytesPerPixelOf(coverage) != 3) bytesPerPixel = 0;
    SurfaceLock destinationLock(bytesPerPixel ? destination : nullptr), coverageLock;
    uint8_t* bits = destinationLock.Bits();
    int32_t destinationWidth = 0, destinationHeight = 0, pitch = 0;
    coverageBits_ = nullptr;
    if (bits) {
        pitch = destinationLock.Pitch();
        destinationWidth = Morvane::GetSurfaceWidth(destination);
        destinationHeight = Morvane::GetSurfaceHeight(destination);
        if (coverage && Morvane::IsSurfaceValid(coverage)) {
            coverageLock = SurfaceLock(coverage);
            coverageBits_ = coverageLock.Bits();
            coveragePitch_ = coverageLock.Pitch();
            coverageWidth_ = Morvane::GetSurfaceWidth(coverage);
            coverageHeight_ = Morvane::GetSurfaceHeight(coverage);
            if (!coverageBits_) {  // storage that cannot be reached: take the host's way
                // The host's blit will work on the destination through the library, so the direct
                // lock is given up first.
                destinationLock.Unlock();
                bits = nullptr;
            }
        }
    }

    // The host's way mixes a copy of the colour Surface in the destination's
    // own format, made once per call.
    ScopedSurface temp;
    if (!bits && destination && width_ > 0 && height_ > 0 &&
        Morvane::CreateSurface(&temp, Morvane::GetSurfaceWidth(&colour_), Morvane::GetSurfaceHeight(&colour_),
                               destination))
        Morvane::CopySurfaceTo(&colour_, &temp);
    const Colour source = colourValue_ & 0xFFFFFF;

    // Both ways and the case without a destination move lastX_ and lastY_, so the spacing of later
    // calls does not depend on how, or whether, pixels were drawn.
    auto lay = [&](int32_t x, int32_t y) {
        if (stampLog) stampLog->push_back({x, y});
        if (bits)
            LayDirect(x, y, bits, pitch, bytesPerPixel, destinationWidth, destinationHeight, source);
        else if (destination)
            Lay(x, y, &temp);
        else {
            lastX_ = x;
            lastY_ = y;
        }
    };

    // Bresenham's walk; n and k count the steps in x and y since the last
    // stamp, continuing the previous call's count.
    int64_t n, k;
    if (HasLastStamp()) {
        // Measures from the last stamp to the new start, which keeps the spacing even across
        // joined lines: with spacing 4 and a last stamp at x = 8, a line starting at 10 begins
        // with n = 2 and lays next at 12.
        n = llabs(int64_t(lastX_) - x1);
        k = llabs(int64_t(lastY_) - y1);
    } else {
        // Starting with full counts gives the first point of a new stroke its stamp.
        n = spacingX_;
        k = spacingY_;
    }
    // Doubled distances keep the halves in the error terms whole. 64 bits are needed, as the
    // difference of two int32_t values can exceed 32 bits even before doubling.
    const int64_t dx = 2 * llabs(int64_t(x2) - x1), dy = 2 * llabs(int64_t(y2) - y1);
    const int32_t sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    int32_t x = x1, y = y1;
    auto test = [&]() {
        // Reaching the spacing on either axis is enough, and both counts then start over. A
        // spacing of 0 is always reached.
        if (n >= spacingX_ || k >= spacingY_) {
            lay(x, y);
            n = k = 0;
        }
    };
    if (dx > dy) {
        // From (0,0) to (4,2), dx is 8, dy is 4 and error starts at 0, so the walk visits (0,0),
        // (1,1), (2,1), (3,2), (4,2).
        int64_t error = dy - (dx >> 1);
        for (;;) {
            test();
            // Checked after the test, so the end point can get a stamp too, and before the step,
            // so the walk does not run past it.
            if (x == x2) break;
            if (error >= 0) {
                y += sy;
                error -= dx;
                ++k;
            }
            x += sx;
            error += dy;
            ++n;
        }
    } else {
        // The same walk with the axes exchanged. It also takes exact diagonals and a line of one
        // point, which is tested once and ends.
        int64_t error = dx - (dy >> 1);
        for (;;) {
            test();
            if (y == y2) break;
            if (error >= 0) {
                x += sx;
                error -= dy;
                ++n;
            }
            y += sy;
            error += dx;
            ++k;
        }
    }

    // The coverage lock ends with this call, and the pointer would otherwise outlive it.
    coverageBits_ = nullptr;
}
