// Shared by the loaders: a decoded picture is first held in a 32-bit Surface
// of its own size, then placed into the target Surface.
#pragma once

#include "storage.h"

namespace MorvaneImpl {

// Places `picture` into `self` at (0, 0), converted to self's depth:
// with resize nonzero, or when self has no storage, self is first recreated
// at the picture's size (keeping its depth and palette, 24 bits when it had
// no storage); otherwise the picture is clipped to self's size and the
// pixels it does not cover stay. Returns nonzero on success.
int32_t PlacePicture(Surface* self, Surface* picture, int32_t resize);

// The first step of placing a width x height picture: self recreated as
// PlacePicture says, or left as it is. False when self is none or the new
// storage cannot be had.
bool PrepareForPicture(Surface* self, int32_t width, int32_t height, int32_t resize);
// The depth self has once prepared: its own, or 24 when it has no storage.
int32_t PlacedDepth(const Surface* self);

// Probes a picture file: its format code (1 BMP, 2 PNG, 3 GIF) and header
// values, or -1 when it is not a complete picture of those formats.
struct PictureHeader {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
};
int32_t ProbePictureFile(const char* fileName, PictureHeader& header);

}  // namespace MorvaneImpl
