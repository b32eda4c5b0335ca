/*
 * Turns down a null Surface or an empty size before calling the library, and checks validity only
 * after creation succeeded.
 */
#include "surface_helpers.h"

bool CreateValidSurface(Surface* surface, int32_t width, int32_t height, Surface* prototype) {
    if (!surface || width <= 0 || height <= 0) return false;
    return Morvane::CreateSurface(surface, width, height, prototype) != 0 && Morvane::IsSurfaceValid(surface) != 0;
}
