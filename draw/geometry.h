// Rectangles and points of the paper: the plain geometry the tools share,
// in the system's rectangle type (right and bottom exclusive).
#pragma once

#include <windows.h>
#include <stdint.h>

// The rectangle spanned by two points, left <= right and top <= bottom.
RECT NormalizedRect(POINT a, POINT b);

// thickness / 2 + 1: how far a finished line, shape or polygon reaches past
// its points.
int32_t MarginOf(int32_t thickness);

// The rectangle with each side moved out by margin, held at the ends of the
// 32-bit range instead of wrapping past them: a line an action draws to a
// far point still marks the paper it crosses as changed.
RECT Widened(const RECT& rectangle, int32_t margin);

// Where the line from a (inside the rectangle) towards b (outside) leaves
// the rectangle. When rounding leaves no edge point within bounds, the
// corner on b's side is taken.
POINT EdgePoint(const RECT& rectangle, POINT a, POINT b);

// into := into united with other, or intersected with clip, as the system's
// union and intersection give them: an empty operand of a union is ignored,
// an intersection without overlap is empty.
void Unite(RECT& into, const RECT& other);
void ClipTo(RECT& rectangle, const RECT& clip);
