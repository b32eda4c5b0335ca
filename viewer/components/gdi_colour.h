#pragma once
// Colour values as GDI draws them.
#include <windows.h>

#include "components/colours.h"

// A system colour as the system currently defines it, any other value as its
// three low bytes.
COLORREF ColourToRGB(Colour colour);
