#pragma once
// The two-colour band of the title bar.
#include <windows.h>

#include "components/canvas.h"
#include "components/colours.h"

// The colour of the line that follows line k of a band of n + 1 lines from
// `start` to `end`: per channel, the rounded share of each end (halves to
// even) added up. System colours are taken as the system defines them, and
// a channel whose two shares add up to 256 shows 255.
Colour ColourAfter(int k, int n, Colour start, Colour end);

// Draws the band over the rectangle as one-pixel lines from the top, each
// line in the colour computed after the line before, so the first two lines
// both carry `start` and the colours lag one line behind the mix. A band of
// height n draws n + 1 lines; nothing for a negative height.
void Degrade(const RECT& area, Canvas& canvas, Colour start, Colour end);
