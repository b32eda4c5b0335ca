#include "components/image_button.h"

ImageButton::ImageButton(WinControl* parent, ImageList* faces) : Control(parent), faces_(faces) {}

void ImageButton::LoadGlyph(const std::string& path) {
    Bitmap loaded;
    loaded.LoadFromFile(path);
    glyph_ = std::move(loaded);
    Invalidate();
}

void ImageButton::Paint(HDC dc) {
    if (faces_ != nullptr) {
        faces_->Draw(dc, faceIndex_, (Width() - faces_->Width()) / 2, (Height() - faces_->Height()) / 2);
    }
    if (!glyph_.Empty()) {
        int x = (Width() - glyph_.Width()) / 2;
        int y = (Height() - glyph_.Height()) / 2;
        glyph_.Draw(dc, RECT{x, y, x + glyph_.Width(), y + glyph_.Height()}, true, glyph_.CornerColour());
    }
}
