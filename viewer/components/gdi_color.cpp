#include "components/gdi_color.h"

COLORREF ColorToRGB(Color color) {
    if (color < 0) return GetSysColor(color & 0xFF);
    return static_cast<COLORREF>(color) & 0x00FFFFFF;
}
