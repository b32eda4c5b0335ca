#pragma once
// Colour values: 0x00BBGGRR for plain colours, 0x80000000 plus a system
// colour index for the colours the system defines. What GDI draws for them
// is components/gdi_color.h's business.
#include <cstdint>
#include <string>

using Color = int32_t;

constexpr Color clBlack = 0x000000;
constexpr Color clNavy = 0x800000;
constexpr Color clWhite = 0xFFFFFF;
constexpr Color clFuchsia = 0xFF00FF;
constexpr Color clNone = 0x1FFFFFFF;
constexpr Color SystemColor(int index) { return static_cast<Color>(0x80000000u | static_cast<uint32_t>(index)); }
constexpr int kButtonFaceIndex = 15;  // the system's COLOR_BTNFACE
constexpr Color clBtnFace = SystemColor(kButtonFaceIndex);

// The named colours ("clNavy", "clBtnFace", ...), matched without regard to case.
bool IdentToColor(const std::string& ident, Color& color);

// A name or an integer; anything else raises a PlatformError naming the text.
Color StringToColor(const std::string& text);
