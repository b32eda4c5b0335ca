// A bottom-up 24-bit picture with its 40-byte header, as the host lays a
// bitmap out in memory, and the same picture as a .bmp file.
#pragma once

#include <windows.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <vector>

namespace test_support {

struct Bitmap24 {
    Bitmap24(int32_t width, int32_t height)
        : Width(width),
          Height(height),
          RowBytes((width * 3 + 3) & ~3),
          Bytes(sizeof(BITMAPINFOHEADER) + size_t(RowBytes) * height, 0) {
        BITMAPINFOHEADER header = {};
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = 24;
        header.biSizeImage = DWORD(RowBytes) * height;
        memcpy(Bytes.data(), &header, sizeof header);
    }
    // Blue, green, red of pixel (x, y) counted from the top of the picture.
    uint8_t* At(int32_t x, int32_t y) {
        return &Bytes[sizeof(BITMAPINFOHEADER) + size_t(Height - 1 - y) * RowBytes + size_t(x) * 3];
    }
    const uint8_t* At(int32_t x, int32_t y) const { return const_cast<Bitmap24*>(this)->At(x, y); }
    // colour(x, y) is 0x00BBGGRR, x and y counted from the top.
    void Paint(const std::function<uint32_t(int32_t, int32_t)>& colour) {
        for (int32_t y = 0; y < Height; ++y)
            for (int32_t x = 0; x < Width; ++x) {
                const uint32_t c = colour(x, y);
                uint8_t* p = At(x, y);
                p[0] = uint8_t(c >> 16);
                p[1] = uint8_t(c >> 8);
                p[2] = uint8_t(c);
            }
    }
    // The picture as a file: the 14-byte file header, then the bitmap.
    std::vector<uint8_t> File() const {
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof(BITMAPINFOHEADER);
        file.bfSize = DWORD(sizeof file + Bytes.size());
        std::vector<uint8_t> bytes(sizeof file);
        memcpy(bytes.data(), &file, sizeof file);
        bytes.insert(bytes.end(), Bytes.begin(), Bytes.end());
        return bytes;
    }

    int32_t Width, Height, RowBytes;
    std::vector<uint8_t> Bytes;
};

}  // namespace test_support
