// The host library's operations, imported by ordinal.
//
// A Surface is the host's image object: 16 bytes in the product build,
// constructed in place or on the heap, given storage by CreateSurface and
// drawn on, blitted and freed through the calls below. Colours are 32-bit
// RGB values with red in the low byte and the top byte 0.
//
// Calling conventions, as the 32-bit host library has them:
//   - the Surface operations are methods of its Surface class: the Surface
//     travels in ECX and the callee removes the other arguments from the
//     stack (SURFACE_METHOD, thiscall). They are declared here as functions
//     whose first parameter is that Surface, which is how the compiler passes
//     `this` for a thiscall function.
//   - NewSurface and the library's plain functions (windows, dialogs,
//     picture files, the image bank) are __stdcall: every argument on the
//     stack, removed by the callee.
//   - what the plug-ins hand to the library to call back (BlitWithCallback's
//     pixel rule, dialog procedures) is __stdcall too.
// The 64-bit build has a single convention, so there the macro is empty.
#pragma once

#include <windows.h>
#include <stdint.h>

#if defined(_WIN64)
#define SURFACE_METHOD
#else
#define SURFACE_METHOD __thiscall
#endif

// Each declaration names its ordinal, its name and the bytes of arguments
// the callee removes from the stack (for a method: all but the Surface) once;
// the build reads these MORVANE_IMPORT lines to make the import library and
// the stand-in's export table. The link symbol is "Morvane" + name, so
// GetPixel, SetPixel and FloodFill do not collide with the GDI calls of the
// same name; code that has `using namespace Morvane` reaches both by their
// different arguments.
#if defined(_WIN64)
#define MORVANE_IMPORT(ordinal, name, bytes) __asm__("Morvane" #name)
#else
#define MORVANE_IMPORT(ordinal, name, bytes) __asm__("_Morvane" #name "@" #bytes)
#endif

#pragma pack(push, 1)
struct Surface {
    void* Storage;      // the library's pixel storage, or none
    uint8_t* Bits;      // top row while locked, else none
    int32_t Pitch;      // bytes from one row to the next while locked
    int32_t LockCount;  // nested LockSurface calls
};
#pragma pack(pop)
#if !defined(_WIN64)
static_assert(sizeof(Surface) == 16, "a Surface is 16 bytes");
#endif

typedef uint32_t Colour;  // 0x00BBGGRR

// Per-pixel rule of BlitWithCallback: returns the new destination pixel.
typedef Colour(__stdcall* BlitPixelRule)(Colour destination, Colour source, void* context);

// Blit modes and effects.
enum : int32_t {
    BlitOpaque = 0,
    BlitTransparent = 1,  // pixels of colour 0 are not copied
};
enum : int32_t {
    EffectNone = 0,
    EffectSemiTransparent = 1,  // param p: result = (source * (128 - p) + destination * p) / 128
};

namespace Morvane {

// --- Surface life cycle --------------------------------------------------
void SURFACE_METHOD ConstructSurface(Surface* self) MORVANE_IMPORT(308, ConstructSurface, 0);
void SURFACE_METHOD DestructSurface(Surface* self) MORVANE_IMPORT(313, DestructSurface, 0);
Surface* __stdcall NewSurface() MORVANE_IMPORT(199, NewSurface, 0);
void SURFACE_METHOD DeleteSurface(Surface* self) MORVANE_IMPORT(200, DeleteSurface, 0);
int32_t SURFACE_METHOD CreateSurface(Surface* self, int32_t width, int32_t height, Surface* prototype)
    MORVANE_IMPORT(340, CreateSurface, 12);  // nonzero on success
int32_t SURFACE_METHOD CloneSurface(Surface* self, Surface* source, int32_t width, int32_t height)
    MORVANE_IMPORT(338, CloneSurface, 12);  // -1, -1 = source size
int32_t SURFACE_METHOD CopySurfaceTo(Surface* self, Surface* destination) MORVANE_IMPORT(334, CopySurfaceTo, 4);
void SURFACE_METHOD FreeSurfaceStorage(Surface* self) MORVANE_IMPORT(345, FreeSurfaceStorage, 0);
int32_t SURFACE_METHOD IsSurfaceValid(Surface* self) MORVANE_IMPORT(390, IsSurfaceValid, 0);

// --- Queries and direct access --------------------------------------------
int32_t SURFACE_METHOD GetSurfaceWidth(Surface* self) MORVANE_IMPORT(387, GetSurfaceWidth, 0);
int32_t SURFACE_METHOD GetSurfaceHeight(Surface* self) MORVANE_IMPORT(375, GetSurfaceHeight, 0);
int32_t SURFACE_METHOD GetSurfaceDepth(Surface* self) MORVANE_IMPORT(374, GetSurfaceDepth, 0);  // bits per pixel
// Returns the top row (and sets Bits and Pitch), or none when the Surface has
// no storage. Rows are top-down; 24-bit pixels are blue, green, red bytes and
// 32-bit pixels blue, green, red, unused.
uint8_t* SURFACE_METHOD LockSurface(Surface* self) MORVANE_IMPORT(333, LockSurface, 0);
void SURFACE_METHOD UnlockSurface(Surface* self) MORVANE_IMPORT(352, UnlockSurface, 0);

// --- Pixels ---------------------------------------------------------------
void SURFACE_METHOD FillSurface(Surface* self, Colour colour) MORVANE_IMPORT(363, FillSurface, 4);
int32_t SURFACE_METHOD GetPixel(Surface* self, int32_t x, int32_t y, Colour* colour)
    MORVANE_IMPORT(385, GetPixel, 12);  // 0 outside
void SURFACE_METHOD SetPixel(Surface* self, int32_t x, int32_t y, Colour colour) MORVANE_IMPORT(438, SetPixel, 12);
void SURFACE_METHOD ReplaceColour(Surface* self, Colour newColour, Colour oldColour)
    MORVANE_IMPORT(414, ReplaceColour, 8);
void SURFACE_METHOD SetPaletteFrom(Surface* self, Surface* source, int32_t reserved)
    MORVANE_IMPORT(448, SetPaletteFrom, 8);
void SURFACE_METHOD FlipHorizontally(Surface* self) MORVANE_IMPORT(416, FlipHorizontally, 0);
void SURFACE_METHOD FlipVertically(Surface* self) MORVANE_IMPORT(418, FlipVertically, 0);
void SURFACE_METHOD FlipRectHorizontally(Surface* self, int32_t x, int32_t y, int32_t w, int32_t h)
    MORVANE_IMPORT(415, FlipRectHorizontally, 16);
void SURFACE_METHOD FlipRectVertically(Surface* self, int32_t x, int32_t y, int32_t w, int32_t h)
    MORVANE_IMPORT(417, FlipRectVertically, 16);

// --- Transfers --------------------------------------------------------------
int32_t SURFACE_METHOD Blit(Surface* self, Surface* destination, int32_t x, int32_t y, int32_t mode, int32_t effect,
                            int32_t param, int32_t flags) MORVANE_IMPORT(336, Blit, 28);
int32_t SURFACE_METHOD BlitRect(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                                int32_t w, int32_t h, int32_t mode, int32_t effect, int32_t param, int32_t flags)
    MORVANE_IMPORT(335, BlitRect, 44);
int32_t SURFACE_METHOD StretchBlit(Surface* self, Surface* destination, int32_t x, int32_t y, int32_t w, int32_t h,
                                   int32_t mode, int32_t effect, int32_t param) MORVANE_IMPORT(442, StretchBlit, 32);
int32_t SURFACE_METHOD StretchBlitRect(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t dw,
                                       int32_t dh, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t mode,
                                       int32_t effect, int32_t param) MORVANE_IMPORT(441, StretchBlitRect, 48);
int32_t SURFACE_METHOD StretchTo(Surface* self, Surface* destination) MORVANE_IMPORT(440, StretchTo, 4);
int32_t SURFACE_METHOD BlitWithCallback(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t sx,
                                        int32_t sy, int32_t w, int32_t h, int32_t reserved, BlitPixelRule rule,
                                        void* context) MORVANE_IMPORT(365, BlitWithCallback, 40);

// --- Drawing ----------------------------------------------------------------
void SURFACE_METHOD DrawLine(Surface* self, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                             Colour colour) MORVANE_IMPORT(391, DrawLine, 24);
void SURFACE_METHOD DrawRectangle(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                  int32_t thickness, Colour colour) MORVANE_IMPORT(407, DrawRectangle, 24);
void SURFACE_METHOD DrawEllipse(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                int32_t thickness, Colour colour) MORVANE_IMPORT(347, DrawEllipse, 24);
void SURFACE_METHOD FillRectangle(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom, Colour fill,
                                  int32_t thickness, Colour outline, int32_t reserved)
    MORVANE_IMPORT(409, FillRectangle, 32);
void SURFACE_METHOD FillEllipse(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom, Colour fill,
                                int32_t thickness, Colour outline, int32_t reserved)
    MORVANE_IMPORT(349, FillEllipse, 32);
void SURFACE_METHOD DrawPolygon(Surface* self, const POINT* points, int32_t count, int32_t thickness, Colour colour)
    MORVANE_IMPORT(402, DrawPolygon, 16);
void SURFACE_METHOD FillPolygon(Surface* self, const POINT* points, int32_t count, Colour fill, int32_t thickness,
                                Colour outline, int32_t reserved) MORVANE_IMPORT(404, FillPolygon, 24);
// Recolours the 4-connected area of pixels equal to the one at (x, y);
// returns nonzero when pixels changed and sets the changed bounding
// rectangle (right and bottom exclusive).
int32_t SURFACE_METHOD FloodFill(Surface* self, int32_t x, int32_t y, int32_t* left, int32_t* top, int32_t* right,
                                 int32_t* bottom, Colour colour, int32_t r1, int32_t r2, int32_t r3, int32_t r4,
                                 int32_t r5) MORVANE_IMPORT(367, FloodFill, 48);

// --- Loading ------------------------------------------------------------------
int32_t SURFACE_METHOD LoadImageResource(Surface* self, HMODULE module, int32_t id, int32_t resize)
    MORVANE_IMPORT(395, LoadImageResource, 12);  // the Surface takes the bitmap's size
int32_t SURFACE_METHOD LoadFromFile(Surface* self, const char* fileName, int32_t resize)
    MORVANE_IMPORT(397, LoadFromFile, 8);
int32_t SURFACE_METHOD LoadFromDib(Surface* self, const void* dib, int32_t reserved, int32_t resize)
    MORVANE_IMPORT(396, LoadFromDib, 12);

// --- Functions ------------------------------------------------------------------
Surface* __stdcall GetWindowSurface(uint32_t windowId, int32_t reserved) MORVANE_IMPORT(191, GetWindowSurface, 8);
int32_t __stdcall GetPrototypeSurface(Surface** out, int32_t bitsPerPixel, int32_t a, int32_t b)
    MORVANE_IMPORT(186, GetPrototypeSurface, 16);  // nonzero when found
void __stdcall AddUpdateRect(uint32_t windowId, const RECT* rect) MORVANE_IMPORT(56, AddUpdateRect, 8);
HWND __stdcall GetWindowHandle(uint32_t windowId) MORVANE_IMPORT(33, GetWindowHandle, 4);
intptr_t __stdcall ShowModalDialog(HMODULE module, intptr_t dialogId, HWND parent, DLGPROC procedure, intptr_t a,
                                   intptr_t b, intptr_t c, LPARAM param) MORVANE_IMPORT(12, ShowModalDialog, 32);
// Fills the first fields of a PictureInfo (format, width, height, ...);
// returns the format code, or -1 when the file is not a picture it reads.
int32_t __stdcall ReadPictureFileInfo(int32_t a, const char* fileName, int32_t b, void* info, void* palette)
    MORVANE_IMPORT(97, ReadPictureFileInfo, 20);
int32_t __stdcall GetPictureFilePatterns(char* buffer, int32_t size, int32_t a)
    MORVANE_IMPORT(155, GetPictureFilePatterns, 12);
// Writes a 40-byte header for a bottom-up 24-bit DIB of width x height into
// buffer (when given); returns the bytes the whole DIB needs.
int32_t __stdcall WriteDibHeader(uint32_t context, int32_t a, int32_t width, int32_t height, void* buffer)
    MORVANE_IMPORT(101, WriteDibHeader, 20);
uint16_t __stdcall AddBankImage(uint32_t application, void* info, void* bitmap) MORVANE_IMPORT(127, AddBankImage, 12);
int32_t __stdcall RemapBitmapColours(void* bitmap, uint32_t application, int32_t a)
    MORVANE_IMPORT(128, RemapBitmapColours, 12);
int32_t __stdcall DeleteBankImage(uint32_t application, int32_t number) MORVANE_IMPORT(132, DeleteBankImage, 8);

}  // namespace Morvane
