/*
 * Parses text into a 32-bit integer in one pass: blanks, sign, base mark, then digits gathered in
 * 64 bits and held to a limit. TrySettingToInt only rewrites a leading 0x and passes the rest on.
 * The output is written on success alone.
 */
#include "components/conversion.h"

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above either base, so the caller's range test refuses the character.
    return 99;
}

}  // namespace

bool TryStrToInt(const std::string& text, int32_t& value) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < n && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == n) return false;

    const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    uint64_t magnitude = 0;
    for (; i < n; ++i) {
        int digit = DigitValue(text[i]);
        if (digit >= static_cast<int>(base)) return false;
        // Cannot overflow: magnitude is at most 0xFFFFFFFF before this step, and 16 times that
        // plus 15 fits in 64 bits.
        magnitude = magnitude * base + static_cast<unsigned>(digit);
        if (magnitude > limit) return false;
    }
    uint32_t bits = static_cast<uint32_t>(magnitude);
    // Negated as unsigned because 2147483648 has no positive int32_t; its bits 0x80000000 stay the
    // same and read as -2147483648.
    if (negative) bits = 0u - bits;
    value = static_cast<int32_t>(bits);
    return true;
}

bool TrySettingToInt(const std::string& text, int32_t& value) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // A sign after the prefix is refused, since "0x-1" becomes "$-1" and the sign is looked
        // for before the "$".
        return TryStrToInt("$" + text.substr(2), value);
    }
    return TryStrToInt(text, value);
}
