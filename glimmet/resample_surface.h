// The resizing filter over Surfaces. Surfaces of other depths than 24 bits
// are converted one row (or column) at a time through a 24-bit Surface of
// one row (or column).
#pragma once

#include <stdint.h>

#include "morvane.h"
#include "resample.h"

// The two passes and their dispatch over Surfaces.
void ResampleRows(Surface* source, int32_t sourceWidth, int32_t sourceHeight, Surface* destination,
                  int32_t destinationWidth, int32_t rows);
void ResampleColumns(Surface* source, int32_t sourceWidth, int32_t sourceHeight, Surface* destination,
                     int32_t destinationWidth, int32_t destinationHeight);
// The destination already has the destination size, made with the source as
// prototype.
void ResampleSurface(Surface* source, int32_t sourceWidth, int32_t sourceHeight, Surface* destination,
                     int32_t destinationWidth, int32_t destinationHeight);
