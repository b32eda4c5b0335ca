// One row of the paper display, done straight in locked memory.
#pragma once

#include <stdint.h>

#include "morvane.h"

// Shows `count` pixels of a paper row on a frame row of the same format,
// 3 or 4 bytes per pixel: drawn pixels as they are (all their bytes), blank
// ones (first three bytes 0) in `paperColour` with a fourth byte of 0 or,
// when the colour is 0, not at all: the frame keeps what it shows there.
void ShowPaperRow(const uint8_t* from, uint8_t* to, int32_t count, int32_t bytesPerPixel, Colour paperColour);
