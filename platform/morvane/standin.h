// Calls of the stand-in library that only the stand-in host uses: they have
// no place in the plug-in interface and no plug-in imports them. Declared
// like the operations of morvane.h, with ordinals from 1001 up.
#pragma once

#include "morvane.h"

namespace Morvane {

// Makes the Surface of a window: width x height pixels of `depth` bits.
// Returns its window id for GetWindowSurface and AddUpdateRect.
uint32_t __stdcall StandinCreateWindowSurface(HWND window, int32_t width, int32_t height, int32_t depth)
    MORVANE_IMPORT(1001, StandinCreateWindowSurface, 16);
void __stdcall StandinDestroyWindowSurface(uint32_t windowId) MORVANE_IMPORT(1002, StandinDestroyWindowSurface, 4);
// Paints the window Surface onto a device context of its window (WM_PAINT).
void __stdcall StandinPaintWindow(uint32_t windowId, HDC dc) MORVANE_IMPORT(1003, StandinPaintWindow, 8);
// How many images the application's bank holds, and whether `number` is one.
int32_t __stdcall StandinBankImageCount(uint32_t application) MORVANE_IMPORT(1004, StandinBankImageCount, 4);
int32_t __stdcall StandinBankHasImage(uint32_t application, int32_t number)
    MORVANE_IMPORT(1005, StandinBankHasImage, 8);
// A GDI device context selecting the Surface's storage, or none.
HDC __stdcall StandinSurfaceDC(Surface* self) MORVANE_IMPORT(1006, StandinSurfaceDC, 4);
// Makes the next `count` calls of one operation fail as a real library's can
// (no storage to be had, pixels that cannot be reached), so a test sees what
// a plug-in does then. A count of 0 ends the failures.
enum : int32_t { StandinFailCreateSurface = 1, StandinFailLockSurface = 2 };
void __stdcall StandinFailNext(int32_t operation, int32_t count) MORVANE_IMPORT(1007, StandinFailNext, 8);

}  // namespace Morvane
