// The stamp engine of the brush and the eraser: a small mask of opacity
// levels repeated along the mouse path, mixed into the paper pixel by pixel.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <vector>

#include "morvane.h"
#include "stamp_mixing.h"
#include "surface_scope.h"

// Opacity (0..128) that the current brush stroke has already laid on each
// paper pixel, as grey levels in paper coordinates. One per drawing context,
// shared by its stamps and its papers: it spans the largest width and the
// largest height of the papers that exist, and the last stamp to go frees
// the Surface.
struct StrokeCoverage {
    OwnedSurface surface;
    int32_t stampCount = 0;  // the stamps that hold it (HoldStrokeCoverage)
    // Where the stamps wrote since the last clear, in a grid of 64 x 64
    // tiles over the Surface: bit c of touchedTiles[r] for tile column c of
    // tile row r. No grid (tile size 0): the whole Surface counts as touched.
    int32_t tileWidth = 0, tileHeight = 0;
    uint64_t touchedTiles[64] = {};
};

// Makes the coverage at least width x height (keeping the larger of each
// dimension) and clears it. False when no storage could be had at that size;
// the coverage then keeps its former size.
bool GrowStrokeCoverage(StrokeCoverage& coverage, int32_t width, int32_t height, Surface* prototype);
// After a paper goes: makes the coverage exactly width x height when it is
// larger (keeping what the current stroke laid inside that size), or frees
// it when either is 0. When no smaller storage can be had it stays as it is,
// which is still large enough.
void ShrinkStrokeCoverage(StrokeCoverage& coverage, int32_t width, int32_t height, Surface* prototype);
// Clears what the stamps wrote since the last clear: everywhere else the
// coverage is 0 already.
void ClearStrokeCoverage(StrokeCoverage& coverage);
// A stamp holds the coverage it draws with for its whole life; the coverage
// frees its Surface when the last hold is let go.
void HoldStrokeCoverage(StrokeCoverage& coverage);
void LetGoStrokeCoverage(StrokeCoverage& coverage);

enum class StampRule {
    Covered,  // brush: a stroke never lays more than the stamp's opacity on a pixel
    Plain,    // eraser: every stamp mixes on its own
};

constexpr int32_t kNoLastStamp = 100000;  // a last stamp x at or beyond this means none

class BrushStamp {
public:
    BrushStamp(StrokeCoverage& coverage, StampRule rule, uint8_t opacity);
    ~BrushStamp();
    BrushStamp(const BrushStamp&) = delete;
    BrushStamp& operator=(const BrushStamp&) = delete;

    // Loads the mask from a 24-bit bitmap resource: white pixels lie outside
    // the stamp, black ones are fully opaque, and half the red component of
    // any other pixel is taken off full opacity. Resource 0 empties the stamp.
    // False when the mask or the colour Surface cannot be made: the stamp is
    // then empty.
    bool LoadMask(HMODULE module, int32_t resourceId, Surface* prototype);
    void SetSpacing(uint8_t percent);
    void SetColour(Colour colour);
    void SetRule(StampRule rule) { rule_ = rule; }
    void SetOpacity(uint8_t opacity) { opacity_ = opacity; }

    // Offsets of the stamp box from the stamped point.
    POINT ExtentTopLeft() const { return {originX_, originY_}; }
    POINT ExtentBottomRight() const { return {originX_ + width_, originY_ + height_}; }

    // Walks from (x1, y1) to (x2, y2) and lays a stamp wherever the distance
    // walked since the last stamp reaches the spacing, carrying the count over
    // from the previous call until ForgetLastStamp.
    void StampLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Surface* destination, uint32_t flags,
                   Colour blankSubstitute);
    void ForgetLastStamp() { lastX_ = kNoLastStamp; }
    bool HasLastStamp() const { return lastX_ < kNoLastStamp; }
    POINT LastStamp() const { return {lastX_, lastY_}; }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t SpacingX() const { return spacingX_; }
    int32_t SpacingY() const { return spacingY_; }
    int32_t MaskResource() const { return maskResource_; }
    // Opacity of mask pixel (x, y), or -1 outside the stamp.
    int32_t MaskLevel(int32_t x, int32_t y) const;

    // Where the destination allows it (24 or 32 bits per pixel), stamps are
    // mixed straight into locked pixel memory; otherwise, or when this is
    // false, through the host's per-pixel blit. Both give the same pixels.
    bool directPixels = true;

    // Called by the host's blit once per destination pixel, in rows from the
    // top and left to right, for the part of the stamp inside the destination.
    static Colour __stdcall CoveredRule(Colour destination, Colour source, void* stamp);
    static Colour __stdcall PlainRule(Colour destination, Colour source, void* stamp);

    // Every stamp laid so far (positions only), for tests of the walk.
    std::vector<POINT>* stampLog = nullptr;

private:
    void EmptyMask();
    void Lay(int32_t x, int32_t y, Surface* temp);
    void LayDirect(int32_t x, int32_t y, uint8_t* bits, int32_t pitch, int32_t bytesPerPixel, int32_t destinationWidth,
                   int32_t destinationHeight, Colour source);
    void AdvancePosition();
    void NoteCoverageWritten(int32_t left, int32_t top, int32_t right, int32_t bottom);
    StampMixing Mixing() const { return StampMixing{opacity_, flags_, blankSubstitute_}; }

    // Fields in the order of the engine's description.
    int32_t originX_ = 0, originY_ = 0;
    int32_t width_ = 0, height_ = 0;
    uint8_t spacingPercent_ = 0;
    int32_t spacingX_ = 0, spacingY_ = 0;
    uint8_t opacity_;
    int32_t maskResource_ = 0;
    int32_t sourceX_ = 0, sourceY_ = 0;
    int32_t destinationX_ = 0, destinationY_ = 0;
    int32_t lastX_ = kNoLastStamp, lastY_ = 0;
    int32_t visibleWidth_ = 0;
    int32_t leftClip_ = 0;
    Colour blankSubstitute_ = 0;
    uint32_t flags_ = 0;
    Surface* destination_ = nullptr;
    StampRule rule_;
    ScopedSurface colour_;
    ScopedSurface mask_;

    Colour colourValue_ = 0;
    std::vector<int16_t> levels_;  // mask opacity per pixel, -1 outside; read by the direct path
    // Coverage while a direct StampLine runs.
    uint8_t* coverageBits_ = nullptr;
    int32_t coveragePitch_ = 0, coverageWidth_ = 0, coverageHeight_ = 0;
    StrokeCoverage& coverage_;
};
