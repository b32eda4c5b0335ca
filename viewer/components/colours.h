#pragma once
// Colour values: 0x00BBGGRR for plain colours, 0x80000000 plus a system
// colour index for the colours the system defines. What GDI draws for them
// is components/gdi_colour.h's business.
#include <cstdint>
#include <string>

using Colour = int32_t;

constexpr Colour clBlack = 0x000000;
constexpr Colour clNavy = 0x800000;
constexpr Colour clWhite = 0xFFFFFF;
constexpr Colour clFuchsia = 0xFF00FF;
constexpr Colour clNone = 0x1FFFFFFF;
constexpr Colour SystemColour(int index) { return static_cast<Colour>(0x80000000u | static_cast<uint32_t>(index)); }
constexpr int kButtonFaceIndex = 15;  // the system's COLOR_BTNFACE
constexpr Colour clBtnFace = SystemColour(kButtonFaceIndex);

// The named colours ("clNavy", "clBtnFace", ...), matched without regard to case.
bool IdentToColour(const std::string& ident, Colour& colour);

// A name or an integer; anything else raises a PlatformError naming the text.
Colour StringToColour(const std::string& text);
