// Window Surfaces and prototype Surfaces.
//
// A window Surface belongs to the library from StandinCreateWindowSurface to
// StandinDestroyWindowSurface; its id is never reused. StandinCreateWindowSurface
// returns 0 when the size or depth is refused. The prototypes are 1 x 1
// Surfaces made on first request and kept until the library is unloaded
// (8 bits with the default palette, pixel_format.h).
#include <map>

#include "exclusive_lock.h"
#include "pixel_format.h"
#include "standin.h"

using namespace MorvaneImpl;

namespace {

struct WindowEntry {
    HWND window;
    Surface* surface;
};

SRWLOCK windowLock = SRWLOCK_INIT;
std::map<uint32_t, WindowEntry> windows;
uint32_t nextWindowId = 1;

bool FindWindowEntry(uint32_t id, WindowEntry& entry) {
    const ExclusiveLock guard(windowLock);
    auto found = windows.find(id);
    if (found == windows.end()) return false;
    entry = found->second;
    return true;
}

}  // namespace

namespace Morvane {

uint32_t __stdcall StandinCreateWindowSurface(HWND window, int32_t width, int32_t height, int32_t depth) {
    Surface* surface = NewSurface();
    if (!surface) return 0;
    if (!Allocate(surface, width, height, depth, nullptr)) {
        DeleteSurface(surface);
        return 0;
    }
    const ExclusiveLock guard(windowLock);
    const uint32_t id = nextWindowId++;
    windows[id] = WindowEntry{window, surface};
    return id;
}

void __stdcall StandinDestroyWindowSurface(uint32_t windowId) {
    Surface* surface = nullptr;
    {
        const ExclusiveLock guard(windowLock);
        auto found = windows.find(windowId);
        if (found == windows.end()) return;
        surface = found->second.surface;
        windows.erase(found);
    }
    DeleteSurface(surface);
}

void __stdcall StandinPaintWindow(uint32_t windowId, HDC dc) {
    WindowEntry entry;
    if (!dc || !FindWindowEntry(windowId, entry)) return;
    const Storage* s = StorageOf(entry.surface);
    if (!s) return;
    BitBlt(dc, 0, 0, s->width, s->height, s->dc, 0, 0, SRCCOPY);
    GdiFlush();  // the copy reads the pixels: done before anyone writes them
}

HDC __stdcall StandinSurfaceDC(Surface* self) {
    Storage* s = StorageOf(self);
    if (!s) return nullptr;
    s->dcLent = true;
    return s->dc;
}

Surface* __stdcall GetWindowSurface(uint32_t windowId, int32_t reserved) {
    WindowEntry entry;
    return FindWindowEntry(windowId, entry) ? entry.surface : nullptr;
}

// Invalidates the rectangle (the whole window when none), without erasing.
void __stdcall AddUpdateRect(uint32_t windowId, const RECT* rect) {
    WindowEntry entry;
    if (FindWindowEntry(windowId, entry) && entry.window) InvalidateRect(entry.window, rect, FALSE);
}

HWND __stdcall GetWindowHandle(uint32_t windowId) {
    WindowEntry entry;
    return FindWindowEntry(windowId, entry) ? entry.window : nullptr;
}

// a and b are not used.
int32_t __stdcall GetPrototypeSurface(Surface** out, int32_t bitsPerPixel, int32_t a, int32_t b) {
    static const int32_t depths[5] = {8, 15, 16, 24, 32};
    static Surface prototypes[5];
    static SRWLOCK prototypeLock = SRWLOCK_INIT;
    for (int i = 0; i < 5; ++i) {
        if (depths[i] != bitsPerPixel) continue;
        const ExclusiveLock guard(prototypeLock);
        if (!StorageOf(&prototypes[i]) && !Allocate(&prototypes[i], 1, 1, depths[i], nullptr)) break;
        if (out) *out = &prototypes[i];
        return 1;
    }
    if (out) *out = nullptr;
    return 0;
}

}  // namespace Morvane
