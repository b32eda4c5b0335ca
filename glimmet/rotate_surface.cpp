#include "rotate_surface.h"

#include "surface_helpers.h"
#include "surface_scope.h"

namespace {

PixelView LockedView(const SurfaceLock& lock, int32_t depth) {
    PixelView view{};
    view.bits = lock.Bits();
    if (!view.bits) return view;
    view.pitch = lock.Pitch();
    view.width = lock.Width();
    view.height = lock.Height();
    view.bytesPerPixel = BytesPerPixelOfDepth(depth);
    return view;
}

}  // namespace

bool RotateQuarter(Surface* destination, Surface* source, bool clockwise) {
    const int32_t depth = Morvane::GetSurfaceDepth(source);
    if (Morvane::GetSurfaceDepth(destination) != depth) return false;
    const SurfaceLock sourceLock(source), destinationLock(destination);
    PixelView from = LockedView(sourceLock, depth);
    PixelView to = LockedView(destinationLock, depth);
    const bool fits = from.bits && to.bits && to.width >= from.height && to.height >= from.width;
    if (fits) TurnQuarterPixels(from, to, clockwise);
    return fits;
}

bool RotateArbitrary(Surface* destination, Surface* source, int32_t degrees) {
    const int32_t angle = NormaliseAngle(degrees);
    const int32_t width = Morvane::GetSurfaceWidth(source), height = Morvane::GetSurfaceHeight(source);
    if (angle == 0 || angle == 180) {
        const int32_t copied =
            Morvane::BlitRect(source, destination, 0, 0, 0, 0, width, height, BlitOpaque, EffectNone, 0, 0);
        if (copied && angle == 180) {
            Morvane::FlipRectHorizontally(destination, 0, 0, width, height);
            Morvane::FlipRectVertically(destination, 0, 0, width, height);
        }
        return copied != 0;
    }
    const int32_t depth = Morvane::GetSurfaceDepth(source);
    if (Morvane::GetSurfaceDepth(destination) != depth) return false;
    const SurfaceLock sourceLock(source), destinationLock(destination);
    PixelView from = LockedView(sourceLock, depth);
    PixelView to = LockedView(destinationLock, depth);
    const bool locked = from.bits && to.bits;
    if (locked) TurnArbitraryPixels(from, to, angle);
    return locked;
}

bool RotateSurface(Surface* destination, Surface* source, int32_t degrees) {
    const int32_t angle = NormaliseAngle(degrees);
    const int32_t width = Morvane::GetSurfaceWidth(source), height = Morvane::GetSurfaceHeight(source);
    if (angle == 90 || angle == 270) {
        if (!CreateValidSurface(destination, height, width, source)) return false;
        return RotateQuarter(destination, source, angle == 270);
    }
    if (angle == 180) {
        if (!CreateValidSurface(destination, width, height, source)) return false;
        Morvane::BlitRect(source, destination, 0, 0, 0, 0, width, height, BlitOpaque, EffectNone, 0, 0);
        Morvane::FlipHorizontally(destination);
        Morvane::FlipVertically(destination);
        return true;
    }
    const TurnedSize size = RotatedSize(width, height, angle);
    if (size.width <= 0 || size.height <= 0) return false;
    if (!CreateValidSurface(destination, size.width, size.height, source)) return false;
    Morvane::FillSurface(destination, 0);
    return RotateArbitrary(destination, source, angle);
}
