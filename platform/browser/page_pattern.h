#pragma once
// The picture the stand-in browser paints over its page area, made from the
// address it was asked to show: diagonal stripes 16 pixels wide in two
// colours taken from a hash of the address (the address itself is written
// over them near the top-left corner). Another address gives other colours,
// so a wrong address shows at a glance, and as differing pixels. Before any
// address arrives the area is white. Shared with the tests, which compute the
// colours they expect.
#include <windows.h>

#include <cstdint>
#include <string>

namespace page_pattern {

constexpr int kStripeWidth = 16;
constexpr COLORREF kBlank = RGB(255, 255, 255);
// The address is written inside this box, from its top-left corner.
constexpr RECT kTextBox{8, 8, 632, 32};

// FNV-1a over the UTF-16 units of the address.
inline uint32_t AddressHash(const std::wstring& address) {
    uint32_t hash = 2166136261u;
    for (wchar_t unit : address) {
        hash ^= static_cast<uint16_t>(unit);
        hash *= 16777619u;
    }
    return hash;
}

// Stripe k of the pattern: even stripes in the hash's low three bytes, odd
// ones in a colour far from it (each channel moved by half its range).
inline COLORREF StripeColour(uint32_t hash, int stripe) {
    COLORREF even = hash & 0xFFFFFFu;
    return stripe % 2 == 0 ? even : even ^ 0x808080u;
}

// The colour of the page at (x, y) of its window, outside the text box.
inline COLORREF PixelAt(uint32_t hash, int x, int y) { return StripeColour(hash, (x + y) / kStripeWidth); }

}  // namespace page_pattern
