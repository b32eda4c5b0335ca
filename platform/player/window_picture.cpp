#include "window_picture.h"

#include <stdio.h>

namespace player {

namespace {

// The GDI objects of one capture, released whichever way it ends.
struct Capture {
    HWND window;
    HDC source = nullptr;
    HDC memory = nullptr;
    HBITMAP picture = nullptr;
    HGDIOBJ previous = nullptr;

    // The order matters: a bitmap cannot be deleted while selected into a device context, so the
    // previous one goes back first. Handles still null were never obtained.
    ~Capture() {
        if (previous) SelectObject(memory, previous);
        if (picture) DeleteObject(picture);
        if (memory) DeleteDC(memory);
        if (source) ReleaseDC(window, source);
    }
};

bool WriteBitmap(const std::string& path, const BITMAPINFOHEADER& header, const void* bits) {
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    // The pixels follow the two headers directly: 14 + 40 = byte 54.
    file.bfOffBits = DWORD(sizeof(file) + sizeof(header));
    file.bfSize = file.bfOffBits + header.biSizeImage;
    FILE* out = fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool written = fwrite(&file, sizeof(file), 1, out) == 1 && fwrite(&header, sizeof(header), 1, out) == 1 &&
                         fwrite(bits, header.biSizeImage, 1, out) == 1;
    // fclose comes first so that the file is closed even after a failed write. Its result counts,
    // since buffered bytes may reach the disk only then.
    return fclose(out) == 0 && written;
}

}  // namespace

bool SaveWindowPicture(HWND window, const std::string& path) {
    // A dialog that has just opened may not have painted yet.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT box;
    if (!GetWindowRect(window, &box)) return false;
    const int width = box.right - box.left, height = box.bottom - box.top;
    if (width <= 0 || height <= 0) return false;

    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;  // bottom-up, as a BMP file keeps it
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Each row is rounded up to a multiple of 4 bytes: a width of 121 needs 363 and takes 364.
    header.biSizeImage = DWORD((width * 3 + 3) & ~3) * DWORD(height);

    Capture capture{window};
    capture.source = GetWindowDC(window);
    if (!capture.source) return false;
    capture.memory = CreateCompatibleDC(capture.source);
    if (!capture.memory) return false;
    // This memory belongs to the bitmap and goes with it, so it must be written out before the
    // Capture is destroyed.
    void* bits = nullptr;
    capture.picture =
        CreateDIBSection(capture.memory, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!capture.picture) return false;
    capture.previous = SelectObject(capture.memory, capture.picture);
    if (!BitBlt(capture.memory, 0, 0, width, height, capture.source, 0, 0, SRCCOPY)) return false;
    // GDI may hold drawing calls back in a batch; the copy must be finished before the pixels are
    // read directly.
    GdiFlush();
    return WriteBitmap(path, header, bits);
}

std::function<void(HWND dialog)> ShotOfDialog(const std::string& path) {
    return [path](HWND dialog) {
        // As the user sees it: the dialog has their attention, so its caption
        // is drawn active, whether or not the system has activated it yet.
        SetForegroundWindow(dialog);
        SendMessageA(dialog, WM_NCACTIVATE, TRUE, 0);
        if (SaveWindowPicture(dialog, path)) return;
        fprintf(stderr, "cannot save the dialog as %s\n", path.c_str());
        fflush(stderr);
    };
}

}  // namespace player
