/*
 * Each action stores its new value in the instance's run data, then does the least work that shows
 * it. Size, offset, flip, resize mode and wrap alter the drawn pixels and go through
 * RebuildDisplayPicture, while the hot spot and the semi-transparency only need RequestRedraw.
 * Angle changes are handed to SetAngle or ChangeAngle. A new file name has to be stored before the
 * load and the rebuild that depend on it. The conditions and expressions at the end only read the
 * same fields.
 */
#include "picture_operations.h"

#include <windows.h>

#include "instance.h"
#include "host_services.h"
#include "picture_file_dialog.h"
#include "picture_loader.h"
#include "rotate.h"

namespace {

// Ratios run from 0 to 100 and coefficients from 0 to 128; SemiCoefficientOf maps one range onto
// the other.
const int32_t kSemiRatioMax = 100;
const int32_t kSemiCoefficientMax = 128;
// The buffers of the run-time selector's file dialog.
const int32_t kSelectorPatternBufferSize = 256;
const int32_t kSelectorTitleBufferSize = 256;

}  // namespace

void NewPicture(GlimmetRunData* data, const char* fileName) {
    if (!fileName) fileName = "";
    // This also means that naming the current file again does not reread it from disk, even if its
    // contents have changed.
    if (lstrcmpiA(fileName, data->FileName) == 0) return;
    // A path longer than 259 characters cannot name a file the system opens
    // through this interface; cutting it could name another file. Refused.
    if (!StoreFileName(data, fileName)) return;
    // LoadPicture takes the name from data, so it must follow StoreFileName; the rebuild then
    // works from whatever picture the load left in place.
    LoadPicture(data);
    RebuildDisplayPicture(data, true);
}

void SelectNewPicture(GlimmetRunData* data) {
    PictureFileFilter filter;
    RunHeader* runHeader = data->Header.Base.RunHeader;
    // Without a run header the dialog simply has no owner window.
    HWND owner = runHeader ? RunMainWindowHandle(runHeader) : nullptr;
    // The confirmed path is read back from the filter's initialFile; when the dialog is not
    // confirmed, the instance is left untouched.
    if (AskForPictureFile(owner, kSelectorPatternBufferSize, kFileNameCapacity, kSelectorTitleBufferSize, &filter))
        NewPicture(data, filter.initialFile);
}

void SetHotSpot(GlimmetRunData* data, int32_t x, int32_t y) {
    // Narrowed before the comparison, so the test sees the values that would be stored: 65541
    // becomes 5 and counts as unchanged when the hot spot is already 5.
    const int16_t hx = int16_t(x), hy = int16_t(y);
    if (hx == data->PictureHotSpotX && hy == data->PictureHotSpotY) return;
    // Keep the picture where it is on screen: the position moves with the
    // hot spot.
    ObjectHeader& header = data->Header.Base;
    // The old header hot spot must come off before ComputeHotSpot and the new one go on after it.
    // With X 100 and HotSpotX 10, X drops to 90; if the hot spot becomes 25, X ends at 115 and the
    // left edge is still 90.
    header.X = int16_t(header.X - header.HotSpotX);
    header.Y = int16_t(header.Y - header.HotSpotY);
    data->PictureHotSpotX = hx;
    data->PictureHotSpotY = hy;
    ComputeHotSpot(data);
    header.X = int16_t(header.X + header.HotSpotX);
    header.Y = int16_t(header.Y + header.HotSpotY);
    RequestRedraw(InstanceOf(data));
}

void SetHotSpotPreset(GlimmetRunData* data, HotSpotColumn column, HotSpotRow row) {
    const int32_t w = data->OriginalWidth, h = data->OriginalHeight;
    // Right and Bottom name the last pixel, not the edge beyond it: a width of 64 gives 0, 32 or
    // 63.
    const int32_t x = column == HotSpotColumn::Left ? 0 : column == HotSpotColumn::Centre ? w / 2 : w - 1;
    const int32_t y = row == HotSpotRow::Top ? 0 : row == HotSpotRow::Centre ? h / 2 : h - 1;
    SetHotSpot(data, x, y);
}

void SetSize(GlimmetRunData* data, int32_t width, int32_t height) {
    if (width == data->ResizedWidth && height == data->ResizedHeight) return;
    data->ResizedWidth = width;
    data->ResizedHeight = height;
    RebuildDisplayPicture(data, true);
}

int32_t SemiCoefficientOf(int32_t ratio) {
    // Integer division rounds down: 50 gives 64, and 99 gives 126 (12672 / 100).
    return ratio == kSemiRatioMax ? kSemiCoefficientMax : ratio * kSemiCoefficientMax / kSemiRatioMax;
}

void SetSemiRatio(GlimmetRunData* data, int32_t ratio) {
    // Clamped before it is stored, so SemiRatioOf reports what is applied: 150 is kept as 100,
    // with coefficient 128.
    if (ratio < 0) ratio = 0;
    if (ratio > kSemiRatioMax) ratio = kSemiRatioMax;
    data->SemiRatio = ratio;
    const int32_t coefficient = SemiCoefficientOf(ratio);
    if (coefficient == data->SemiCoefficient) return;
    data->SemiCoefficient = coefficient;
    RequestRedraw(InstanceOf(data));
}

void FlipPicture(GlimmetRunData* data, Axis axis) {
    // Without a picture the flag must not toggle either, or it would no longer match the pixels.
    if (!data->PictureSurface) return;
    if (axis == Axis::Horizontal) {
        Morvane::FlipHorizontally(data->PictureSurface);
        // The pixels are flipped in place, so the flag is toggled rather than set: a second flip
        // restores the picture and clears the flag.
        data->Flags ^= kFlagFlippedHorizontally;
    } else {
        Morvane::FlipVertically(data->PictureSurface);
        data->Flags ^= kFlagFlippedVertically;
    }
    RebuildDisplayPicture(data, true);
}

void LinkToDirection(GlimmetRunData* data) {
    data->Flags |= kFlagLinkedToDirection;
    // The angle follows the current direction at once, without waiting for the next change of
    // direction.
    SetAngle(data, DirectionToDegrees(data->Header.Direction));
}

// The angle stays as the direction last left it, so nothing needs redrawing.
void UnlinkFromDirection(GlimmetRunData* data) { data->Flags &= ~uint32_t(kFlagLinkedToDirection); }

void AngleTowards(GlimmetRunData* data, int32_t x, int32_t y) {
    const ObjectHeader& header = data->Header.Base;
    // X - HotSpotX is the left edge, and half the width leads to the centre: X 100, hot spot 10
    // and width 40 give 110. The angle is thus measured from the middle of the object, not from
    // its hot spot.
    const int32_t cx = header.Width / 2 - header.HotSpotX + header.X;
    const int32_t cy = header.Height / 2 - header.HotSpotY + header.Y;
    ChangeAngle(data, AngleTowardsPoint(cx, cy, x, y));
}

void SetOffset(GlimmetRunData* data, int32_t value, Axis axis) {
    // A reference to the chosen field, so the comparison and the store below act on the same axis.
    int32_t& offset = axis == Axis::Horizontal ? data->OffsetX : data->OffsetY;
    if (value == offset) return;
    offset = value;
    RebuildDisplayPicture(data, true);
}

void SetResizeMode(GlimmetRunData* data, ResizeMode mode) {
    if (mode == ResizeMode::Resample)
        data->Flags |= kFlagResample;
    else
        data->Flags &= ~uint32_t(kFlagResample);
    RebuildDisplayPicture(data, true);
}

void SetWrapAround(GlimmetRunData* data, WrapAround wrap) {
    // The flag records that wrapping is off, so flags of zero mean wrapping is on; IsWrapAroundOn
    // inverts it in the same way.
    if (wrap == WrapAround::On)
        data->Flags &= ~uint32_t(kFlagWrapOff);
    else
        data->Flags |= kFlagWrapOff;
    RebuildDisplayPicture(data, true);
}

// --- conditions and expressions ---------------------------------------------------

bool PictureIsLoaded(const GlimmetRunData* data) { return data->FileName[0] != '\0'; }
bool IsFlippedHorizontally(const GlimmetRunData* data) { return data->Flags & kFlagFlippedHorizontally; }
bool IsFlippedVertically(const GlimmetRunData* data) { return data->Flags & kFlagFlippedVertically; }
bool IsWrapAroundOn(const GlimmetRunData* data) { return !(data->Flags & kFlagWrapOff); }

const char* PictureNameOf(const GlimmetRunData* data) { return data->FileName; }
int32_t OriginalWidthOf(const GlimmetRunData* data) { return data->OriginalWidth; }
int32_t OriginalHeightOf(const GlimmetRunData* data) { return data->OriginalHeight; }
int32_t ResizedWidthOf(const GlimmetRunData* data) { return data->ResizedWidth; }
int32_t ResizedHeightOf(const GlimmetRunData* data) { return data->ResizedHeight; }
int32_t ScreenWidthOf(const GlimmetRunData* data) {
    return data->DisplaySurface ? Morvane::GetSurfaceWidth(data->DisplaySurface) : data->ResizedWidth;
}
int32_t ScreenHeightOf(const GlimmetRunData* data) {
    return data->DisplaySurface ? Morvane::GetSurfaceHeight(data->DisplaySurface) : data->ResizedHeight;
}
int32_t HotSpotXOf(const GlimmetRunData* data) { return data->PictureHotSpotX; }
int32_t HotSpotYOf(const GlimmetRunData* data) { return data->PictureHotSpotY; }
int32_t AngleOf(const GlimmetRunData* data) { return data->Angle; }
int32_t SemiRatioOf(const GlimmetRunData* data) { return data->SemiRatio; }
int32_t OffsetXOf(const GlimmetRunData* data) { return data->OffsetX; }
int32_t OffsetYOf(const GlimmetRunData* data) { return data->OffsetY; }
