#pragma once
// A flat button drawn over whatever lies behind it: a face from an image
// list, centred, and over it a glyph, centred, whose bottom-left colour is
// left out. It reports the pointer entering and leaving it, so the program
// can swap the glyph on hover.
#include <string>

#include "components/bitmap.h"
#include "components/control.h"
#include "components/image_list.h"

class ImageButton : public Control {
public:
    ImageButton(WinControl* parent, ImageList* faces);

    Bitmap& Glyph() { return glyph_; }
    // Reads the glyph from a bitmap file anew; on failure the button keeps its
    // glyph and an error naming the file is raised.
    void LoadGlyph(const std::string& path);
    void SetFaceIndex(int index) { faceIndex_ = index; }
    void Paint(HDC dc) override;

private:
    ImageList* faces_;
    int faceIndex_ = 0;
    Bitmap glyph_;
};
