#include "components/image.h"

Image::Image(WinControl* parent) : Control(parent), canvas_(picture_, [this] { Invalidate(); }) {}

void Image::LoadPicture(const std::string& path) {
    // Loaded aside first, so an error thrown here leaves picture_ untouched.
    Bitmap loaded;
    loaded.LoadFromFile(path);
    picture_ = std::move(loaded);
    Invalidate();
}

void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    Invalidate();
}

void Image::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

void Image::Paint(HDC dc) {
    if (picture_.Empty()) return;
    RECT to = stretch_ ? RECT{0, 0, Width(), Height()} : RECT{0, 0, picture_.Width(), picture_.Height()};
    picture_.Draw(dc, to, transparent_, picture_.CornerColour());
}
