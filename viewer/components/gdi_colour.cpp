#include "components/gdi_colour.h"

COLORREF ColourToRGB(Colour colour) {
    if (colour < 0) return GetSysColor(colour & 0xFF);
    return static_cast<COLORREF>(colour) & 0x00FFFFFF;
}
