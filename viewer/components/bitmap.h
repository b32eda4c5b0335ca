#pragma once
// A bitmap with its own memory DC, loaded from a file or sized to draw on.
#include <windows.h>

#include <string>

#include "gdi_scope.h"

class Bitmap {
public:
    Bitmap() = default;
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    // Reads a Windows bitmap file anew. On failure raises a PlatformError that
    // names the file, and the bitmap keeps what it had.
    void LoadFromFile(const std::string& path);
    // A new blank (black) bitmap of that size; nothing when the size is unchanged.
    void SetSize(int width, int height);

    bool Empty() const { return bitmap_.get() == nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The memory DC with the bitmap selected; nullptr when empty.
    HDC Dc();
    COLORREF PixelAt(int x, int y);
    // The colour drawn as see-through when the bitmap is drawn transparent:
    // its bottom-left pixel.
    COLORREF CornerColour();

    // Draws the whole bitmap into dest's rectangle (stretched when the sizes
    // differ), leaving the pixels of `transparent` out when asked to.
    void Draw(HDC dest, const RECT& to, bool leaveOut, COLORREF transparent);

private:
    void Adopt(HBITMAP bitmap);
    void Release();

    GdiBitmap bitmap_;
    MemoryDc dc_;
    SelectedObject selected_;  // the bitmap in dc_
    int width_ = 0;
    int height_ = 0;
};
