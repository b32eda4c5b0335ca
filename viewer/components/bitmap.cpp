/*
 * Owns a GDI bitmap and the memory DC used to read and draw it. Loading and sizing both create the
 * new bitmap first and then adopt it, so a failure leaves the old one in place. The DC is made on
 * first use and kept until the bitmap is replaced, released or moved away.
 */
#include "components/bitmap.h"

#include <utility>

#include "components/conversion.h"
#include "components/platform_error.h"

Bitmap::~Bitmap() { Release(); }

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    // Without this test, moving a bitmap onto itself would release it first.
    if (this != &other) {
        Release();
        bitmap_ = std::move(other.bitmap_);
        dc_ = std::move(other.dc_);
        selected_ = std::move(other.selected_);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

// The bitmap is selected out of its DC, the DC deleted, then the bitmap.
void Bitmap::Release() {
    selected_.reset();
    dc_.reset();
    bitmap_.reset();
    width_ = height_ = 0;
}

void Bitmap::Adopt(HBITMAP bitmap) {
    Release();
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    bitmap_.reset(bitmap);
    width_ = info.bmWidth;
    // The height can carry a sign for the row order; only its size is kept.
    height_ = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
}

void Bitmap::LoadFromFile(const std::string& path) {
    HANDLE loaded = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (loaded == nullptr) {
        throw PlatformError(L"Impossible de charger l'image \u00AB " + FromAnsi(path) + L" \u00BB.");
    }
    Adopt(static_cast<HBITMAP>(loaded));
}

void Bitmap::SetSize(int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    // Returning here also keeps the pixels already drawn.
    if (!Empty() && width == width_ && height == height_) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    // GDI cannot create a DIB section without pixels, so a zero side becomes 1. SetSize(0, 5)
    // makes a 1 by 5 bitmap, but the width stored below is 0 and Draw skips it.
    info.bmiHeader.biWidth = width > 0 ? width : 1;
    // A negative height makes the rows run from the top down.
    info.bmiHeader.biHeight = -(height > 0 ? height : 1);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) throw PlatformError(L"Impossible de créer une image de cette taille.");
    Adopt(bitmap);
    // Replaces the dimensions Adopt read from the bitmap with those asked for.
    width_ = width;
    height_ = height;
}

HDC Bitmap::Dc() {
    if (Empty()) return nullptr;
    if (dc_.get() == nullptr) {
        dc_ = CompatibleDc(nullptr);
        if (dc_.get() == nullptr) return nullptr;
        // Must be reset before the DC and the bitmap go, as Release does.
        selected_ = SelectedObject(dc_.get(), bitmap_.get());
    }
    return dc_.get();
}

COLORREF Bitmap::PixelAt(int x, int y) {
    HDC dc = Dc();
    return dc != nullptr ? GetPixel(dc, x, y) : CLR_INVALID;
}

COLORREF Bitmap::CornerColor() { return PixelAt(0, height_ - 1); }

void Bitmap::Draw(HDC dest, const RECT& to, bool leaveOut, COLORREF transparent) {
    HDC source = Dc();
    if (source == nullptr || width_ == 0 || height_ == 0) return;
    int w = to.right - to.left;
    int h = to.bottom - to.top;
    if (w <= 0 || h <= 0) return;
    if (leaveOut) {
        TransparentBlt(dest, to.left, to.top, w, h, source, 0, 0, width_, height_, transparent);
    } else if (w == width_ && h == height_) {
        BitBlt(dest, to.left, to.top, w, h, source, 0, 0, SRCCOPY);
    } else {
        // COLORONCOLOR drops surplus rows and columns instead of combining their colours. The
        // caller's mode is put back afterwards.
        int oldMode = SetStretchBltMode(dest, COLORONCOLOR);
        StretchBlt(dest, to.left, to.top, w, h, source, 0, 0, width_, height_, SRCCOPY);
        SetStretchBltMode(dest, oldMode);
    }
}
