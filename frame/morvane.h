// The host library's operations, imported by ordinal.
//
// A Surface is the host's image object: 16 bytes in the product build,
// constructed in place or on the heap, given storage by CreateSurface and
// drawn on, blitted and freed through the calls below. Methods take the
// Surface they act on first. Colours are 32-bit RGB values with red in the
// low byte and the top byte 0.
#pragma once

#include <windows.h>
#include <stdint.h>

// Each declaration names its ordinal, its name and its argument bytes once;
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
    void* Storage;     // the library's pixel storage, or none
    uint8_t* Bits;     // top row while locked, else none
    int32_t Pitch;     // bytes from one row to the next while locked
    int32_t LockCount; // nested LockSurface calls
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
void __stdcall ConstructSurface(Surface* self) MORVANE_IMPORT(308, ConstructSurface, 4);
void __stdcall DestructSurface(Surface* self) MORVANE_IMPORT(313, DestructSurface, 4);
Surface* __stdcall NewSurface() MORVANE_IMPORT(199, NewSurface, 0);
void __stdcall DeleteSurface(Surface* self) MORVANE_IMPORT(200, DeleteSurface, 4);
int32_t __stdcall CreateSurface(Surface* self, int32_t width, int32_t height, Surface* prototype) MORVANE_IMPORT(340, CreateSurface, 16);  // nonzero on success
int32_t __stdcall CloneSurface(Surface* self, Surface* source, int32_t width, int32_t height) MORVANE_IMPORT(338, CloneSurface, 16);  // -1, -1 = source size
int32_t __stdcall CopySurfaceTo(Surface* self, Surface* destination) MORVANE_IMPORT(334, CopySurfaceTo, 8);
void __stdcall FreeSurfaceStorage(Surface* self) MORVANE_IMPORT(345, FreeSurfaceStorage, 4);
int32_t __stdcall IsSurfaceValid(Surface* self) MORVANE_IMPORT(390, IsSurfaceValid, 4);

// --- Queries and direct access --------------------------------------------
int32_t __stdcall GetSurfaceWidth(Surface* self) MORVANE_IMPORT(387, GetSurfaceWidth, 4);
int32_t __stdcall GetSurfaceHeight(Surface* self) MORVANE_IMPORT(375, GetSurfaceHeight, 4);
int32_t __stdcall GetSurfaceDepth(Surface* self) MORVANE_IMPORT(374, GetSurfaceDepth, 4);  // bits per pixel
// Returns the top row (and sets Bits and Pitch), or none when the Surface has
// no storage. Rows are top-down; 24-bit pixels are blue, green, red bytes and
// 32-bit pixels blue, green, red, unused.
uint8_t* __stdcall LockSurface(Surface* self) MORVANE_IMPORT(333, LockSurface, 4);
void __stdcall UnlockSurface(Surface* self) MORVANE_IMPORT(352, UnlockSurface, 4);

// --- Pixels ---------------------------------------------------------------
void __stdcall FillSurface(Surface* self, Colour colour) MORVANE_IMPORT(363, FillSurface, 8);
int32_t __stdcall GetPixel(Surface* self, int32_t x, int32_t y, Colour* colour) MORVANE_IMPORT(385, GetPixel, 16);  // 0 outside
void __stdcall SetPixel(Surface* self, int32_t x, int32_t y, Colour colour) MORVANE_IMPORT(438, SetPixel, 16);
void __stdcall ReplaceColour(Surface* self, Colour newColour, Colour oldColour) MORVANE_IMPORT(414, ReplaceColour, 12);
void __stdcall SetPaletteFrom(Surface* self, Surface* source, int32_t reserved) MORVANE_IMPORT(448, SetPaletteFrom, 12);
void __stdcall FlipHorizontally(Surface* self) MORVANE_IMPORT(416, FlipHorizontally, 4);
void __stdcall FlipVertically(Surface* self) MORVANE_IMPORT(418, FlipVertically, 4);
void __stdcall FlipRectHorizontally(Surface* self, int32_t x, int32_t y, int32_t w, int32_t h) MORVANE_IMPORT(415, FlipRectHorizontally, 20);
void __stdcall FlipRectVertically(Surface* self, int32_t x, int32_t y, int32_t w, int32_t h) MORVANE_IMPORT(417, FlipRectVertically, 20);

// --- Transfers --------------------------------------------------------------
int32_t __stdcall Blit(Surface* self, Surface* destination, int32_t x, int32_t y, int32_t mode, int32_t effect, int32_t param, int32_t flags) MORVANE_IMPORT(336, Blit, 32);
int32_t __stdcall BlitRect(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t mode, int32_t effect, int32_t param, int32_t flags) MORVANE_IMPORT(335, BlitRect, 48);
int32_t __stdcall StretchBlit(Surface* self, Surface* destination, int32_t x, int32_t y, int32_t w, int32_t h, int32_t mode, int32_t effect, int32_t param) MORVANE_IMPORT(442, StretchBlit, 36);
int32_t __stdcall StretchBlitRect(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t mode, int32_t effect, int32_t param) MORVANE_IMPORT(441, StretchBlitRect, 52);
int32_t __stdcall StretchTo(Surface* self, Surface* destination) MORVANE_IMPORT(440, StretchTo, 8);
int32_t __stdcall BlitWithCallback(Surface* self, Surface* destination, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t reserved, BlitPixelRule rule, void* context) MORVANE_IMPORT(365, BlitWithCallback, 44);

// --- Drawing ----------------------------------------------------------------
void __stdcall DrawLine(Surface* self, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, Colour colour) MORVANE_IMPORT(391, DrawLine, 28);
void __stdcall DrawRectangle(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t thickness, Colour colour) MORVANE_IMPORT(407, DrawRectangle, 28);
void __stdcall DrawEllipse(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t thickness, Colour colour) MORVANE_IMPORT(347, DrawEllipse, 28);
void __stdcall FillRectangle(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom, Colour fill, int32_t thickness, Colour outline, int32_t reserved) MORVANE_IMPORT(409, FillRectangle, 36);
void __stdcall FillEllipse(Surface* self, int32_t left, int32_t top, int32_t right, int32_t bottom, Colour fill, int32_t thickness, Colour outline, int32_t reserved) MORVANE_IMPORT(349, FillEllipse, 36);
void __stdcall DrawPolygon(Surface* self, const POINT* points, int32_t count, int32_t thickness, Colour colour) MORVANE_IMPORT(402, DrawPolygon, 20);
void __stdcall FillPolygon(Surface* self, const POINT* points, int32_t count, Colour fill, int32_t thickness, Colour outline, int32_t reserved) MORVANE_IMPORT(404, FillPolygon, 28);
// Recolours the 4-connected area of pixels equal to the one at (x, y);
// returns nonzero when pixels changed and sets the changed bounding
// rectangle (right and bottom exclusive).
int32_t __stdcall FloodFill(Surface* self, int32_t x, int32_t y, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom, Colour colour, int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t r5) MORVANE_IMPORT(367, FloodFill, 52);

// --- Loading ------------------------------------------------------------------
int32_t __stdcall LoadImageResource(Surface* self, HMODULE module, int32_t id, int32_t resize) MORVANE_IMPORT(395, LoadImageResource, 16);  // 1 = take the bitmap's size
int32_t __stdcall LoadFromFile(Surface* self, const char* fileName, int32_t resize) MORVANE_IMPORT(397, LoadFromFile, 12);
int32_t __stdcall LoadFromDib(Surface* self, const void* dib, int32_t reserved, int32_t resize) MORVANE_IMPORT(396, LoadFromDib, 16);

// --- Functions ------------------------------------------------------------------
Surface* __stdcall GetWindowSurface(uint32_t windowId, int32_t reserved) MORVANE_IMPORT(191, GetWindowSurface, 8);
int32_t __stdcall GetPrototypeSurface(Surface** out, int32_t bitsPerPixel, int32_t a, int32_t b) MORVANE_IMPORT(186, GetPrototypeSurface, 16);  // nonzero when found
void __stdcall AddUpdateRect(uint32_t windowId, const RECT* rect) MORVANE_IMPORT(56, AddUpdateRect, 8);
HWND __stdcall GetWindowHandle(uint32_t windowId) MORVANE_IMPORT(33, GetWindowHandle, 4);
intptr_t __stdcall ShowModalDialog(HMODULE module, intptr_t dialogId, HWND parent, DLGPROC procedure, intptr_t a, intptr_t b, intptr_t c, LPARAM param) MORVANE_IMPORT(12, ShowModalDialog, 32);
// Fills the first fields of a PictureInfo (format, width, height, ...);
// returns the format code, or -1 when the file is not a picture it reads.
int32_t __stdcall ReadPictureFileInfo(int32_t a, const char* fileName, int32_t b, void* info, void* palette) MORVANE_IMPORT(97, ReadPictureFileInfo, 20);
int32_t __stdcall GetPictureFilePatterns(char* buffer, int32_t size, int32_t a) MORVANE_IMPORT(155, GetPictureFilePatterns, 12);
// Writes a 40-byte header for a bottom-up 24-bit DIB of width x height into
// buffer (when given); returns the bytes the whole DIB needs.
int32_t __stdcall WriteDibHeader(uint32_t context, int32_t a, int32_t width, int32_t height, void* buffer) MORVANE_IMPORT(101, WriteDibHeader, 20);
uint16_t __stdcall AddBankImage(uint32_t application, void* info, void* bitmap) MORVANE_IMPORT(127, AddBankImage, 12);
int32_t __stdcall RemapBitmapColours(void* bitmap, uint32_t application, int32_t a) MORVANE_IMPORT(128, RemapBitmapColours, 12);
int32_t __stdcall DeleteBankImage(uint32_t application, int32_t number) MORVANE_IMPORT(132, DeleteBankImage, 8);

}  // namespace Morvane
