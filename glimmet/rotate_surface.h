// Turning a picture held in a Surface: the Surface is locked and the pixel
// work of rotate.h runs on its memory.
#pragma once

#include <stdint.h>

#include "morvane.h"
#include "rotate.h"

// The turns over Surfaces. RotateSurface gives the destination (made with
// NewSurface) its storage at the turned size; true on success.
bool RotateSurface(Surface* destination, Surface* source, int32_t degrees);
bool RotateArbitrary(Surface* destination, Surface* source, int32_t degrees);
bool RotateQuarter(Surface* destination, Surface* source, bool clockwise);
