/*
 * Pairs the host library's Surface calls into checked creation and matching release: a heap
 * Surface is malloc storage constructed in place, so it goes back through DeleteHeapSurface, which
 * destructs before freeing, not through DeleteOwnedSurface.
 */
#include "surface_util.h"

#include <stdlib.h>

bool CreateValidSurface(Surface* surface, int32_t width, int32_t height, Surface* prototype) {
    if (!surface || width <= 0 || height <= 0) return false;
    return Morvane::CreateSurface(surface, width, height, prototype) != 0 && Morvane::IsSurfaceValid(surface) != 0;
}

Surface* NewHeapSurface(int32_t width, int32_t height, Surface* prototype) {
    Surface* surface = static_cast<Surface*>(malloc(sizeof(Surface)));
    if (!surface) return nullptr;
    Morvane::ConstructSurface(surface);
    if (!CreateValidSurface(surface, width, height, prototype)) {
        // Construction has already run, so a failed creation needs the destructor as well as free.
        DeleteHeapSurface(surface);
        return nullptr;
    }
    return surface;
}

void DeleteHeapSurface(Surface* surface) {
    if (!surface) return;
    Morvane::DestructSurface(surface);
    free(surface);
}

void DeleteOwnedSurface(Surface*& surface) {
    if (!surface) return;
    Morvane::DeleteSurface(surface);
    surface = nullptr;
}
