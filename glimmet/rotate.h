// Turning a picture by whole degrees, counter-clockwise on screen, into a
// Surface large enough for the turned picture. Quarter and half turns
// rearrange pixels exactly; other angles sample nearest-neighbour in single
// precision and leave uncovered corners at colour 0. This is the work on
// plain pixel memory; rotate_surface.h runs it over Surfaces.
#pragma once

#include <stdint.h>

// Degrees into 0 to 359 (-1 gives 359, 725 gives 5).
int32_t NormaliseAngle(int32_t degrees);

// Cosine and sine of an angle of 0 to 359 degrees: exactly 0 and +-1 for 90
// and 270, computed from the angle in radians otherwise.
struct TurnTrig {
    double cos;
    double sin;
};
TurnTrig TrigOf(int32_t degrees);

struct TurnedSize {
    int32_t width;
    int32_t height;
};
// The size that spans the turned pixel centres of a width x height picture.
TurnedSize RotatedSize(int32_t width, int32_t height, int32_t degrees);

// Pixels of one picture in memory, rows `pitch` bytes apart.
struct PixelView {
    uint8_t* bits;
    intptr_t pitch;
    int32_t width;
    int32_t height;
    int32_t bytesPerPixel;  // 1, 2, 3 or 4; 0 for a depth the turns do not copy
};
int32_t BytesPerPixelOfDepth(int32_t depth);

// The pixel work of the turns, on locked memory. The destination of a
// quarter turn is source.height wide and source.width high; that of an
// arbitrary turn has the RotatedSize and is already filled with colour 0.
void TurnQuarterPixels(const PixelView& source, const PixelView& destination, bool clockwise);
void TurnArbitraryPixels(const PixelView& source, const PixelView& destination, int32_t degrees);

// The angle (0 to 359) from the centre (cx, cy) towards the point (x, y),
// in frame coordinates whose y grows downward.
int32_t AngleTowardsPoint(int32_t cx, int32_t cy, int32_t x, int32_t y);
