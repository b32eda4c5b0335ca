// Flood fill: a scanline fill on the locked pixels.
//
// The area is the 4-connected set of pixels whose raw value (the unused byte
// of 32-bit pixels aside) equals that of the start pixel; it takes the raw
// value of `colour` in the Surface's format (pixel_format.h). No recursion:
// a stack of seeds, at most one per run of area pixels found beside a filled
// run, so its size stays below the pixel count. The five trailing arguments
// are not used.
#include "pixel_format.h"

#include <algorithm>
#include <vector>

using namespace MorvaneImpl;

namespace Morvane {

int32_t SURFACE_METHOD FloodFill(Surface* self, int32_t x, int32_t y, int32_t* left, int32_t* top, int32_t* right,
                                 int32_t* bottom, Colour colour, int32_t r1, int32_t r2, int32_t r3, int32_t r4,
                                 int32_t r5) {
    Storage* s = Access(self);
    if (!s || x < 0 || y < 0 || x >= s->width || y >= s->height) return 0;
    const int32_t bpp = s->bytesPerPixel;
    const uint32_t target = LoadRaw(*s, RowOf(*s, y) + x * bpp);
    const uint32_t replacement = Encode(*s, colour);
    if (target == replacement) return 0;

    auto matches = [&](const uint8_t* row, int32_t px) { return LoadRaw(*s, row + px * bpp) == target; };
    int32_t minX = x, maxX = x, minY = y, maxY = y;
    struct Seed {
        int32_t x, y;
    };
    std::vector<Seed> stack;
    stack.push_back({x, y});
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        uint8_t* row = RowOf(*s, seed.y);
        if (!matches(row, seed.x)) continue;
        int32_t l = seed.x, r = seed.x;
        while (l > 0 && matches(row, l - 1)) --l;
        while (r + 1 < s->width && matches(row, r + 1)) ++r;
        for (int32_t px = l; px <= r; ++px) StoreRaw(*s, row + px * bpp, replacement);
        minX = std::min(minX, l);
        maxX = std::max(maxX, r);
        minY = std::min(minY, seed.y);
        maxY = std::max(maxY, seed.y);
        for (int32_t ny : {seed.y - 1, seed.y + 1}) {
            if (ny < 0 || ny >= s->height) continue;
            const uint8_t* next = RowOf(*s, ny);
            bool inRun = false;
            for (int32_t px = l; px <= r; ++px) {
                const bool m = matches(next, px);
                if (m && !inRun) stack.push_back({px, ny});
                inRun = m;
            }
        }
    }
    if (left) *left = minX;
    if (top) *top = minY;
    if (right) *right = maxX + 1;
    if (bottom) *bottom = maxY + 1;
    return 1;
}

}  // namespace Morvane
