// Device-independent bitmaps: packed DIBs into Surfaces, bitmap resources,
// and the header of the 24-bit DIBs the plug-ins fill themselves.
//
// LoadFromDib reads a packed DIB (BITMAPINFOHEADER or a larger header,
// colour table, pixels; bottom-up or top-down) of 1, 4, 8, 16, 24 or 32 bits,
// uncompressed or with bit fields. The picture is decoded by GDI into a
// 32-bit Surface and placed as picture.h says; uncompressed 24-bit pictures
// (those the plug-ins fill themselves) going into a 24 or 32-bit Surface are
// copied row by row instead, to the same pixels, without the 32-bit detour.
#include "picture.h"

#include <string.h>

#include <algorithm>

using namespace MorvaneImpl;

namespace {

// The byte offset of the pixels in a packed DIB, or 0 when the header is
// not one LoadFromDib reads.
size_t PixelOffset(const BITMAPINFOHEADER& h) {
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 1024 || h.biWidth <= 0 || h.biHeight == 0 ||
        h.biHeight < -0x7FFFFFFF || h.biPlanes != 1)
        return 0;
    size_t colours = 0;
    switch (h.biBitCount) {
        case 1:
        case 4:
        case 8:
            if (h.biCompression != BI_RGB) return 0;
            colours = h.biClrUsed ? h.biClrUsed : (size_t(1) << h.biBitCount);
            if (colours > 256) return 0;
            break;
        case 16:
        case 24:
        case 32:
            if (h.biCompression == BI_BITFIELDS) {
                if (h.biBitCount == 24) return 0;
                if (h.biSize == sizeof(BITMAPINFOHEADER)) colours = 3;  // the three masks
            } else if (h.biCompression != BI_RGB) {
                return 0;
            }
            colours += h.biClrUsed;
            break;
        default: return 0;
    }
    return h.biSize + colours * sizeof(RGBQUAD);
}

// Places an uncompressed 24-bit DIB into self, which has (or will have) 24
// or 32 bits: the same pixels GDI and the blit would give.
int32_t PlaceTrueColourDib(Surface* self, const BITMAPINFOHEADER& header, const uint8_t* pixels, int32_t resize) {
    const int32_t width = header.biWidth;
    const bool bottomUp = header.biHeight > 0;
    const int32_t height = bottomUp ? header.biHeight : -header.biHeight;
    if (!PrepareForPicture(self, width, height, resize)) return 0;
    const Storage* s = Access(self);
    const intptr_t stride = (intptr_t(3) * width + 3) & ~intptr_t(3);
    const int32_t columns = std::min(width, s->width), rows = std::min(height, s->height);
    for (int32_t y = 0; y < rows; ++y) {
        const uint8_t* from = pixels + (bottomUp ? height - 1 - y : y) * stride;
        uint8_t* to = RowOf(*s, y);
        if (s->bytesPerPixel == 3) {
            memcpy(to, from, size_t(columns) * 3);
        } else {
            for (int32_t x = 0; x < columns; ++x, from += 3, to += 4) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
                to[3] = 0;
            }
        }
    }
    return 1;
}

}  // namespace

namespace Morvane {

int32_t SURFACE_METHOD LoadFromDib(Surface* self, const void* dib, int32_t reserved, int32_t resize) {
    if (!self || !dib) return 0;
    BITMAPINFOHEADER header;
    memcpy(&header, dib, sizeof header);
    const size_t offset = PixelOffset(header);
    if (!offset) return 0;
    const int32_t width = header.biWidth;
    const int32_t height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    if (height <= 0) return 0;
    const uint8_t* pixels = static_cast<const uint8_t*>(dib) + offset;
    const int32_t depth = PlacedDepth(self);
    if (header.biBitCount == 24 && header.biCompression == BI_RGB && (depth == 24 || depth == 32))
        return PlaceTrueColourDib(self, header, pixels, resize);
    Surface picture;
    ConstructSurface(&picture);
    if (!Allocate(&picture, width, height, 32, nullptr)) return 0;
    const Storage* p = StorageOf(&picture);
    const int lines = SetDIBitsToDevice(p->dc, 0, 0, width, height, 0, 0, 0, height, pixels,
                                        static_cast<const BITMAPINFO*>(dib), DIB_RGB_COLORS);
    const int32_t result = lines > 0 ? PlacePicture(self, &picture, resize) : 0;
    DestructSurface(&picture);
    return result;
}

// Bitmap resource `id` of the module (any format the system's LoadImage reads).
// A resource always comes whole: the Surface takes the bitmap's size with
// either value of the last argument (the plug-ins pass 1 or 0 and expect the
// whole picture both ways).
int32_t SURFACE_METHOD LoadImageResource(Surface* self, HMODULE module, int32_t id, int32_t) {
    if (!self) return 0;
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) return 0;
    BITMAP description = {};
    int32_t result = 0;
    Surface picture;
    ConstructSurface(&picture);
    if (GetObjectA(bitmap, sizeof description, &description) &&
        Allocate(&picture, description.bmWidth, description.bmHeight, 32, nullptr)) {
        const Storage* p = StorageOf(&picture);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = p->width;
        info.bmiHeader.biHeight = -p->height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        HDC dc = CreateCompatibleDC(nullptr);
        const int lines = dc ? GetDIBits(dc, bitmap, 0, p->height, p->bits, &info, DIB_RGB_COLORS) : 0;
        if (dc) DeleteDC(dc);
        if (lines == p->height) result = PlacePicture(self, &picture, 1);
    }
    DestructSurface(&picture);
    DeleteObject(bitmap);
    return result;
}

// 40 + ((3w + 3) & ~3) x h bytes; 0 when a side is 0 or less or the size
// does not fit a positive 32-bit value. The header: biHeight positive
// (bottom-up), 24 bits, BI_RGB, biSizeImage the pixel bytes, the rest 0.
int32_t __stdcall WriteDibHeader(uint32_t context, int32_t a, int32_t width, int32_t height, void* buffer) {
    if (width <= 0 || height <= 0) return 0;
    const int64_t row = (int64_t(3) * width + 3) & ~int64_t(3);
    const int64_t pixels = row * height;
    if (pixels + 40 > 0x7FFFFFFF) return 0;
    if (buffer) {
        BITMAPINFOHEADER header = {};
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = 24;
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(pixels);
        memcpy(buffer, &header, sizeof header);
    }
    return static_cast<int32_t>(pixels + 40);
}

}  // namespace Morvane
