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
        : width(width),
          height(height),
          rowBytes((width * 3 + 3) & ~3),
          bytes(sizeof(BITMAPINFOHEADER) + size_t(rowBytes) * height, 0) {
        BITMAPINFOHEADER header = {};
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = 24;
        header.biSizeImage = DWORD(rowBytes) * height;
        memcpy(bytes.data(), &header, sizeof header);
    }
    // Blue, green, red of pixel (x, y) counted from the top of the picture.
    uint8_t* At(int32_t x, int32_t y) {
        return &bytes[sizeof(BITMAPINFOHEADER) + size_t(height - 1 - y) * rowBytes + size_t(x) * 3];
    }
    const uint8_t* At(int32_t x, int32_t y) const { return const_cast<Bitmap24*>(this)->At(x, y); }
    // colour(x, y) is 0x00BBGGRR, x and y counted from the top.
    void Paint(const std::function<uint32_t(int32_t, int32_t)>& colour) {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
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
        file.bfSize = DWORD(sizeof file + bytes.size());
        std::vector<uint8_t> written(sizeof file + bytes.size());
        memcpy(written.data(), &file, sizeof file);
        memcpy(written.data() + sizeof file, bytes.data(), bytes.size());
        return written;
    }

    int32_t width, height, rowBytes;
    std::vector<uint8_t> bytes;
};

}  // namespace test_support
