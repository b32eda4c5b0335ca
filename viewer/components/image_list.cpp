/*
 * Draws one image of the list into a box of the common size, whatever size the image itself has.
 */
#include "components/image_list.h"

ImageList::ImageList(int width, int height, COLORREF transparent)
    : width_(width), height_(height), transparent_(transparent) {}

void ImageList::Draw(HDC dc, int index, int x, int y) {
    if (index < 0 || index >= Count()) return;
    images_[static_cast<size_t>(index)].Draw(dc, RECT{x, y, x + width_, y + height_}, true, transparent_);
}
