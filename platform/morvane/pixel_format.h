// Pixel formats of the five depths: one pixel or one row between a Surface's
// memory and Colour values (0x00BBGGRR).
//
//   8 bits   palette index; a colour is written as the nearest palette entry
//            (least squared distance in red, green, blue; lowest index on ties)
//   15 bits  x-r5-g5-b5, 16 bits r5-g6-b5 (little-endian words); a channel c
//            is written as round(c * 31 / 255) (or * 63 / 255 for green at 16
//            bits) and read back by bit replication, (v << 3) | (v >> 2)
//            (or (v << 2) | (v >> 4)): the nearest representable level
//   24 bits  blue, green, red bytes: exact
//   32 bits  blue, green, red, unused (written 0, ignored on reading): exact
#pragma once

#include "storage.h"

namespace MorvaneImpl {

// The raw pixel value `colour` is written as (32 bits: without the unused byte).
uint32_t Encode(const Storage& s, Colour colour);
// The colour of a raw pixel value.
Colour Decode(const Storage& s, uint32_t raw);
// The colour a Surface holds after writing `colour`.
inline Colour Representable(const Storage& s, Colour colour) { return Decode(s, Encode(s, colour & 0xFFFFFF)); }

// One raw pixel at p (32 bits: the unused byte masked off).
inline uint32_t LoadRaw(const Storage& s, const uint8_t* p) {
    switch (s.bytesPerPixel) {
        case 1: return p[0];
        case 2: return static_cast<uint32_t>(p[0] | (p[1] << 8));
        default: return static_cast<uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
    }
}
inline void StoreRaw(const Storage& s, uint8_t* p, uint32_t raw) {
    switch (s.bytesPerPixel) {
        case 1: p[0] = static_cast<uint8_t>(raw); break;
        case 2:
            p[0] = static_cast<uint8_t>(raw);
            p[1] = static_cast<uint8_t>(raw >> 8);
            break;
        case 3:
            p[0] = static_cast<uint8_t>(raw);
            p[1] = static_cast<uint8_t>(raw >> 8);
            p[2] = static_cast<uint8_t>(raw >> 16);
            break;
        default:
            p[0] = static_cast<uint8_t>(raw);
            p[1] = static_cast<uint8_t>(raw >> 8);
            p[2] = static_cast<uint8_t>(raw >> 16);
            p[3] = 0;
            break;
    }
}

// n pixels of a row starting at column x, into or from Colour values.
void ReadRow(const Storage& s, const uint8_t* row, int32_t x, int32_t n, Colour* out);
void WriteRow(const Storage& s, uint8_t* row, int32_t x, int32_t n, const Colour* in);

// The palette of new 8-bit Surfaces made without a palette: a 6 x 6 x 6
// colour cube (levels 0, 51, ..., 255; entry 0 black, 215 white) then 40
// greys between them.
void DefaultPalette(RGBQUAD palette[256]);

// Forgets the nearest-entry memo after the palette changed.
void PaletteChanged(const Storage& s);
void FreePaletteCache(const Storage& s);

// Colours of the 24 and 32-bit byte layouts.
inline Colour BgrToColour(const uint8_t* p) { return static_cast<Colour>(p[2] | (p[1] << 8) | (p[0] << 16)); }
inline void ColourToBgr(uint8_t* p, Colour c) {
    p[0] = static_cast<uint8_t>(c >> 16);
    p[1] = static_cast<uint8_t>(c >> 8);
    p[2] = static_cast<uint8_t>(c);
}

// The semi-transparency effect on one channel and on a colour: (s * (128 - p) + d * p) / 128.
inline uint32_t MixChannel(uint32_t s, uint32_t d, uint32_t p) { return (s * (128 - p) + d * p) >> 7; }
inline Colour Mix(Colour s, Colour d, uint32_t p) {
    return MixChannel(s & 0xFF, d & 0xFF, p) | (MixChannel((s >> 8) & 0xFF, (d >> 8) & 0xFF, p) << 8) |
           (MixChannel((s >> 16) & 0xFF, (d >> 16) & 0xFF, p) << 16);
}

}  // namespace MorvaneImpl
