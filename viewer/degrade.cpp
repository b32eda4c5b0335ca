#include "degrade.h"

#include <cmath>
#include <cstdint>

#include "components/gdi_color.h"

namespace {

struct Channels {
    int64_t red, green, blue;
};

Channels SplitChannels(Color colour) {
    COLORREF rgb = ColorToRGB(colour);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// The rounding of the band's arithmetic: to the nearest integer, halves to even.
int64_t RoundHalfEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

int64_t MixChannel(int k, int n, int64_t start, int64_t end) {
    int64_t sum =
        RoundHalfEven(static_cast<double>((n - k) * start) / n) + RoundHalfEven(static_cast<double>(k * end) / n);
    return sum > 255 ? 255 : sum;
}

}  // namespace

Color ColourAfter(int k, int n, Color start, Color end) {
    Channels s = SplitChannels(start);
    Channels f = SplitChannels(end);
    return static_cast<Color>(MixChannel(k, n, s.red, f.red) + 256 * MixChannel(k, n, s.green, f.green) +
                              65536 * MixChannel(k, n, s.blue, f.blue));
}

void Degrade(const RECT& area, Canvas& canvas, Color start, Color end) {
    const int n = area.bottom - area.top;
    if (n < 0) return;
    canvas.SetPenColor(start);
    for (int k = 0; k <= n; ++k) {
        canvas.MoveTo(area.left, area.top + k);
        canvas.LineTo(area.right, area.top + k);
        // The colour after the last line is never drawn; leaving it out also
        // spares a band of height 0 a division by zero.
        if (k < n) canvas.SetPenColor(ColourAfter(k, n, start, end));
    }
}
