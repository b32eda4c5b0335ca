// Pixel formats: see pixel_format.h for the rules of each depth.
#include "pixel_format.h"

#include <new>

namespace MorvaneImpl {

// A direct-mapped memo of nearest palette entries, so converting a picture
// to 8 bits searches the palette once per distinct colour, not per pixel.
struct PaletteCache {
    // Must stay 2 to the power 12, because the slot is the top 12 bits of a 32-bit hash.
    static const int kSize = 4096;
    uint32_t key[kSize];  // colour | 0x01000000 when used
    uint8_t index[kSize];
};

namespace {

// Adding 127 rounds to the nearest level: 128 gives 4095 / 255 = 16, and 255 gives 31.
inline uint32_t Scale5(uint32_t c) { return (c * 31 + 127) / 255; }
inline uint32_t Scale6(uint32_t c) { return (c * 63 + 127) / 255; }
// Repeating the high bits at the bottom makes the ends exact: 0 stays 0 and 31 becomes 255, where
// a plain shift would stop at 248.
inline uint32_t Expand5(uint32_t v) { return (v << 3) | (v >> 2); }
inline uint32_t Expand6(uint32_t v) { return (v << 2) | (v >> 4); }

uint8_t NearestEntry(const Storage& s, Colour colour) {
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    int best = 0;
    int bestDistance = 0x7FFFFFFF;
    for (int i = 0; i < 256; ++i) {
        const int dr = s.palette[i].rgbRed - r, dg = s.palette[i].rgbGreen - g, db = s.palette[i].rgbBlue - b;
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on a tie, and an exact match can end the
        // search since no distance is smaller.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            if (distance == 0) break;
        }
    }
    return static_cast<uint8_t>(best);
}

uint8_t CachedNearestEntry(const Storage& s, Colour colour) {
    if (!s.cache) {
        s.cache = new (std::nothrow) PaletteCache;
        if (!s.cache) return NearestEntry(s, colour);
        // The new block's keys are uninitialised, so they are cleared before the first lookup.
        // Without memory for the memo, the search above gives the same answer, only slower.
        PaletteChanged(s);
    }
    // The product wraps at 32 bits and its top 12 bits pick a slot from 0 to 4095; colour 1 goes
    // to slot 2531.
    const uint32_t slot = (colour * 2654435761u) >> 20;
    // The extra bit tells black, which is 0, from an empty slot.
    const uint32_t key = colour | 0x01000000;
    // Two colours may share a slot; the later one replaces the earlier, which costs a new search
    // but never gives a wrong index.
    if (s.cache->key[slot] != key) {
        s.cache->key[slot] = key;
        s.cache->index[slot] = NearestEntry(s, colour);
    }
    return s.cache->index[slot];
}

}  // namespace

void PaletteChanged(const Storage& s) {
    if (!s.cache) return;
    // Clearing the keys is enough, since an index is read only after its key matches.
    for (uint32_t& k : s.cache->key) k = 0;
}

void FreePaletteCache(const Storage& s) {
    delete s.cache;
    // With the pointer cleared, a later 8-bit write builds a new memo.
    s.cache = nullptr;
}

uint32_t Encode(const Storage& s, Colour colour) {
    colour &= 0xFFFFFF;
    const uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    switch (s.depth) {
        case 8: return CachedNearestEntry(s, colour);
        // Red ends up in the high bits: 0x0000FF gives 0x7C00 here and 0xF800 at 16 bits.
        case 15: return (Scale5(r) << 10) | (Scale5(g) << 5) | Scale5(b);
        case 16: return (Scale5(r) << 11) | (Scale6(g) << 5) | Scale5(b);
        default: return b | (g << 8) | (r << 16);  // blue first in memory
    }
}

Colour Decode(const Storage& s, uint32_t raw) {
    switch (s.depth) {
        case 8: {
            const RGBQUAD& q = s.palette[raw & 0xFF];
            return static_cast<Colour>(q.rgbRed | (q.rgbGreen << 8) | (q.rgbBlue << 16));
        }
        case 15: return Expand5((raw >> 10) & 31) | (Expand5((raw >> 5) & 31) << 8) | (Expand5(raw & 31) << 16);
        case 16: return Expand5((raw >> 11) & 31) | (Expand6((raw >> 5) & 63) << 8) | (Expand5(raw & 31) << 16);
        default: return ((raw >> 16) & 0xFF) | (raw & 0xFF00) | ((raw & 0xFF) << 16);
    }
}

// Nothing is clipped here: columns x to x + n - 1 must lie within the row. Depths 15 and 16 share
// two bytes a pixel, so the default case leaves telling them apart to Decode.
void ReadRow(const Storage& s, const uint8_t* row, int32_t x, int32_t n, Colour* out) {
    const uint8_t* p = row + static_cast<intptr_t>(x) * s.bytesPerPixel;
    switch (s.bytesPerPixel) {
        case 3:
            for (int32_t i = 0; i < n; ++i, p += 3) out[i] = BgrToColour(p);
            break;
        case 4:
            for (int32_t i = 0; i < n; ++i, p += 4) out[i] = BgrToColour(p);
            break;
        default:
            for (int32_t i = 0; i < n; ++i, p += s.bytesPerPixel) out[i] = Decode(s, LoadRaw(s, p));
            break;
    }
}

void WriteRow(const Storage& s, uint8_t* row, int32_t x, int32_t n, const Colour* in) {
    uint8_t* p = row + static_cast<intptr_t>(x) * s.bytesPerPixel;
    switch (s.bytesPerPixel) {
        case 3:
            for (int32_t i = 0; i < n; ++i, p += 3) ColourToBgr(p, in[i]);
            break;
        case 4:
            for (int32_t i = 0; i < n; ++i, p += 4) {
                ColourToBgr(p, in[i]);
                p[3] = 0;
            }
            break;
        default:
            // At 8 bits each pixel goes through the memo, so a run of one colour searches the
            // palette once.
            for (int32_t i = 0; i < n; ++i, p += s.bytesPerPixel) StoreRaw(s, p, Encode(s, in[i]));
            break;
    }
}

void DefaultPalette(RGBQUAD palette[256]) {
    int i = 0;
    for (int b = 0; b < 6; ++b)
        for (int g = 0; g < 6; ++g)
            for (int r = 0; r < 6; ++r, ++i)
                palette[r + 6 * g + 36 * b] =
                    RGBQUAD{static_cast<BYTE>(b * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(r * 51), 0};
    // 40 greys strictly between the cube's levels' black and white
    for (int k = 1; i < 256; ++i, ++k) {
        // k runs from 1 to 40, giving greys from 6 to 248, so black and white are not repeated.
        const BYTE v = static_cast<BYTE>(k * 255 / 41);
        palette[i] = RGBQUAD{v, v, v, 0};
    }
}

}  // namespace MorvaneImpl
