// An instance shown on the frame: the picture blitted, stretched or
// resampled to the object's size, in up to four pieces when its offsets
// scroll it (wrapping around or not), with its transparency and
// semi-transparency; and the background under it saved and put back for the
// host.
#include "display.h"

#include "resample_surface.h"
#include "surface_helpers.h"
#include "surface_scope.h"

namespace {

struct BlitSettings {
    int32_t mode;
    int32_t effect;
    int32_t param;
};

// Transparency and the semi-transparent effect are chosen independently, so a picture can have
// both; a coefficient of 0 means no effect.
BlitSettings SettingsOf(const GlimmetRunData* data) {
    return BlitSettings{(data->Flags & kFlagTransparent) ? BlitTransparent : BlitOpaque,
                        data->SemiCoefficient != 0 ? EffectSemiTransparent : EffectNone, data->SemiCoefficient};
}

// The offset reduced into 0 .. size - 1 for wrap-around.
int32_t WrapOffset(int32_t offset, int32_t size) {
    if (size <= 0) return 0;
    int32_t reduced = offset % size;
    // The remainder in C++ takes the sign of the offset, so a negative one is moved up: with size
    // 100, -30 becomes 70, and 250 becomes 50.
    if (reduced < 0) reduced += size;
    return reduced;
}

inline int64_t Positive(int64_t value) { return value > 0 ? value : 0; }
inline int64_t Magnitude(int64_t value) { return value < 0 ? -value : value; }

// A piece of the shifted picture, worked out in 64 bits; kept only when it
// has pixels on both sides (and so lies within the 32-bit range).
struct WidePiece {
    int64_t destinationX, destinationY, destinationWidth, destinationHeight;
    int64_t sourceX, sourceY, sourceWidth, sourceHeight;

    // Both sides are tested because scaling can leave only one of them empty: an offset of 50 in a
    // picture 1000 wide shown 10 wide gives 0 display pixels for 50 source pixels.
    bool Empty() const {
        return destinationWidth <= 0 || destinationHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0;
    }
    BlitPiece Narrow() const {
        return BlitPiece{int32_t(destinationX),      int32_t(destinationY), int32_t(destinationWidth),
                         int32_t(destinationHeight), int32_t(sourceX),      int32_t(sourceY),
                         int32_t(sourceWidth),       int32_t(sourceHeight)};
    }
};

Surface* WindowSurfaceOf(const GlimmetRunData* data) {
    RunHeader* runHeader = data->Header.Base.RunHeader;
    return runHeader ? Morvane::GetWindowSurface(runHeader->WindowId, 0) : nullptr;
}

// Needs a run header. The callers here have already got a window from WindowSurfaceOf, which gives
// null without one.
void AddUpdate(const GlimmetRunData* data, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const RECT rect{left, top, right, bottom};
    Morvane::AddUpdateRect(data->Header.Base.RunHeader->WindowId, &rect);
}

}  // namespace

Placement PlacementOf(const GlimmetRunData* data) {
    const ObjectHeader& header = data->Header.Base;
    const RunHeader* runHeader = header.RunHeader;
    const int32_t scrollX = runHeader ? runHeader->ScrollX : 0, scrollY = runHeader ? runHeader->ScrollY : 0;
    // The object's position is in the scrolled frame and marks its hot spot: X 300, scroll 100 and
    // hot spot 20 put the left edge at 180.
    return Placement{int32_t(header.X) - scrollX - header.HotSpotX, int32_t(header.Y) - scrollY - header.HotSpotY};
}

int32_t ShiftedPieces(int32_t x0, int32_t y0, int32_t pictureWidth, int32_t pictureHeight, int32_t displayWidth,
                      int32_t displayHeight, int32_t ox, int32_t oy, bool wrap, BlitPiece pieces[4]) {
    const int64_t w = pictureWidth, h = pictureHeight, dw = displayWidth, dh = displayHeight;
    // The offsets in display pixels: the same when the picture is drawn at
    // its own size. Every piece is counted in 64 bits: a far offset of a
    // picture stretched large, scaled to the display, went past 32 bits and
    // wrapped to a near one that drew the picture.
    const int64_t sx = w > 0 ? ox * dw / w : 0;
    const int64_t sy = h > 0 ? oy * dh / h : 0;

    WidePiece candidates[4];
    int32_t count = 0;
    // With wrap the offsets must already lie in 0 .. size - 1, as WrapOffset leaves them. For a
    // width of 100 shown 200 wide and ox 30, sx is 60: source columns 30 to 99 fill the first 140
    // display pixels and columns 0 to 29 the last 60. With oy 0 the two lower pieces are empty.
    if (wrap) {
        candidates[count++] = WidePiece{x0, y0, dw - sx, dh - sy, ox, oy, w - ox, h - oy};
        candidates[count++] = WidePiece{x0 + dw - sx, y0, sx, dh - sy, 0, oy, ox, h - oy};
        candidates[count++] = WidePiece{x0, y0 + dh - sy, dw - sx, sy, ox, 0, w - ox, oy};
        candidates[count++] = WidePiece{x0 + dw - sx, y0 + dh - sy, sx, sy, 0, 0, ox, oy};
    } else {
        // A positive offset cuts the picture's left or top, a negative one moves it right or down.
        // In the same example ox 30 draws from source column 30 at x0, and ox -30 draws from
        // column 0 at x0 + 60; both are 140 wide. An offset as large as the picture leaves
        // nothing.
        candidates[count++] = WidePiece{x0 + Positive(-sx), y0 + Positive(-sy), dw - Magnitude(sx), dh - Magnitude(sy),
                                        Positive(ox),       Positive(oy),       w - Magnitude(ox),  h - Magnitude(oy)};
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i)
        if (!candidates[i].Empty()) pieces[kept++] = candidates[i].Narrow();
    return kept;
}

void ResampleBlit(Surface* source, int32_t sourceWidth, int32_t sourceHeight, Surface* destination, int32_t x,
                  int32_t y, int32_t width, int32_t height, int32_t mode, int32_t effect, int32_t effectParam) {
    if (width == 0) width = 1;
    if (height == 0) height = 1;
    ScopedSurface resampled;
    if (CreateValidSurface(&resampled, width, height, source)) {
        ResampleSurface(source, sourceWidth, sourceHeight, &resampled, width, height);
        Morvane::Blit(&resampled, destination, x, y, mode, effect, effectParam, 0);
    } else {
        // No memory for the resampled picture (a size no 32-bit process
        // holds): the host's stretch still shows it at its size.
        Morvane::StretchBlit(source, destination, x, y, width, height, mode, effect, effectParam);
    }
}

void DisplayPicture(GlimmetRunData* data) {
    if (!data->PictureSurface) return;
    Surface* window = WindowSurfaceOf(data);
    const ObjectHeader& header = data->Header.Base;
    if (!window || header.Width == 0 || header.Height == 0) return;

    // The display surface, when there is one, replaces the picture as the source, and the sizes
    // and offsets below are measured on it.
    Surface* picture = data->DisplaySurface ? data->DisplaySurface : data->PictureSurface;
    const int32_t w = Morvane::GetSurfaceWidth(picture), h = Morvane::GetSurfaceHeight(picture);
    const int32_t dw = header.Width, dh = header.Height;
    const bool wrap = !(data->Flags & kFlagWrapOff);
    int32_t ox = data->OffsetX, oy = data->OffsetY;
    if (wrap) {
        ox = WrapOffset(ox, w);
        oy = WrapOffset(oy, h);
    }
    const Placement at = PlacementOf(data);
    const BlitSettings blit = SettingsOf(data);
    const bool sameSize = dw == w && dh == h;

    // Tested after the wrap, so an offset of a whole picture width counts as none and the
    // resampling path stays open to it.
    if (ox == 0 && oy == 0) {
        if (sameSize)
            Morvane::Blit(picture, window, at.x, at.y, blit.mode, blit.effect, blit.param, 0);
        else if (data->Flags & kFlagResample)
            ResampleBlit(picture, w, h, window, at.x, at.y, dw, dh, blit.mode, blit.effect, blit.param);
        else
            Morvane::StretchBlit(picture, window, at.x, at.y, dw, dh, blit.mode, blit.effect, blit.param);
    } else {
        // Offsets never resample: a stretched picture uses the host's stretch.
        BlitPiece pieces[4];
        const int32_t count = ShiftedPieces(at.x, at.y, w, h, dw, dh, ox, oy, wrap, pieces);
        for (int32_t i = 0; i < count; ++i) {
            const BlitPiece& p = pieces[i];
            if (sameSize)
                Morvane::BlitRect(picture, window, p.destinationX, p.destinationY, p.sourceX, p.sourceY, p.sourceWidth,
                                  p.sourceHeight, blit.mode, blit.effect, blit.param, 0);
            else
                Morvane::StretchBlitRect(picture, window, p.destinationX, p.destinationY, p.destinationWidth,
                                         p.destinationHeight, p.sourceX, p.sourceY, p.sourceWidth, p.sourceHeight,
                                         blit.mode, blit.effect, blit.param);
        }
    }
    // The whole object rectangle is reported even when the offsets left no piece to draw.
    AddUpdate(data, at.x, at.y, at.x + dw, at.y + dh);
}

void SaveObjectBackground(GlimmetRunData* data) {
    Surface* window = WindowSurfaceOf(data);
    if (!window) return;
    const ObjectHeader& header = data->Header.Base;
    const int32_t width = header.Width, height = header.Height;
    if (width == 0 || height == 0) {
        DeleteOwnedSurface(data->BackgroundSurface);
        return;
    }
    Surface*& saved = data->BackgroundSurface;
    // A saved surface that is large enough is used again: one of 100 by 50 serves an object of 80
    // by 40, but not one of 120 by 40. The test that follows relies on DeleteOwnedSurface setting
    // the pointer to null.
    if (saved && (Morvane::GetSurfaceWidth(saved) < width || Morvane::GetSurfaceHeight(saved) < height))
        DeleteOwnedSurface(saved);
    if (!saved) {
        Surface* prototype = nullptr;
        if (!Morvane::GetPrototypeSurface(&prototype, Morvane::GetSurfaceDepth(window), 1, 0)) prototype = nullptr;
        OwnedSurface made = OwnedSurface::New();
        // On failure BackgroundSurface stays null, so a later restore does nothing; the run data
        // takes the new surface only once it is valid.
        if (!CreateValidSurface(made, width, height, prototype)) return;
        saved = made.release();
    }
    const Placement at = PlacementOf(data);
    // Kept because the object may move or change size before the restore, which must put the
    // pixels back where they came from.
    data->BackgroundRect = BackgroundRectangle{at.x, at.y, at.x + width, at.y + height};
    Morvane::BlitRect(window, saved, 0, 0, at.x, at.y, width, height, BlitOpaque, EffectNone, 0, 0);
    AddUpdate(data, at.x, at.y, at.x + width, at.y + height);
}

void RestoreObjectBackground(GlimmetRunData* data) {
    Surface* window = WindowSurfaceOf(data);
    if (!data->BackgroundSurface || !window) return;
    const BackgroundRectangle& r = data->BackgroundRect;
    // Only the rectangle's size is copied, from the surface's top left corner, since a reused
    // surface can be larger. The surface is kept for the next save.
    Morvane::BlitRect(data->BackgroundSurface, window, r.Left, r.Top, 0, 0, r.Right - r.Left, r.Bottom - r.Top,
                      BlitOpaque, EffectNone, 0, 0);
    AddUpdate(data, r.Left, r.Top, r.Right, r.Bottom);
}

// BackgroundRect keeps its old values, but a restore tests the surface first and so does not use
// them.
void KillObjectBackground(GlimmetRunData* data) { DeleteOwnedSurface(data->BackgroundSurface); }
