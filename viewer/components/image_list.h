#pragma once
// Images of one size, drawn with one colour left out.
#include <vector>

#include "components/bitmap.h"

class ImageList {
public:
    ImageList(int width, int height, COLORREF transparent);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }
    void Add(Bitmap image) { images_.push_back(std::move(image)); }
    // Nothing for an index out of the list.
    void Draw(HDC dc, int index, int x, int y);

private:
    int width_;
    int height_;
    COLORREF transparent_;
    std::vector<Bitmap> images_;
};
