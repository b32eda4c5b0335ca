#pragma once
// A control that shows a picture. Drawing on its canvas repaints it.
#include <string>

#include "components/bitmap.h"
#include "components/canvas.h"
#include "components/control.h"

class Image : public Control {
public:
    explicit Image(WinControl* parent);

    Bitmap& Picture() { return picture_; }
    Canvas& GetCanvas() { return canvas_; }
    // Reads the picture from a bitmap file anew; on failure it keeps the old
    // one and raises an error naming the file.
    void LoadPicture(const std::string& path);

    // Stretched to the control's box instead of drawn at its top-left corner.
    void SetStretch(bool stretch);
    // Pixels of the picture's bottom-left colour are left out.
    void SetTransparent(bool transparent);
    void Paint(HDC dc) override;

private:
    Bitmap picture_;
    Canvas canvas_;
    bool stretch_ = false;
    bool transparent_ = false;
};
