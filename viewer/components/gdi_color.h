#pragma once
// Colour values as GDI draws them.
#include <windows.h>

#include "components/colors.h"

// A system colour as the system currently defines it, any other value as its
// three low bytes.
COLORREF ColorToRGB(Color color);
