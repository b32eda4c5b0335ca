#pragma once
// Text to 32-bit integer, as settings files write numbers: leading blanks, an
// optional sign, then decimal digits or hexadecimal ones after "$" or "0x".
// Nothing may follow the digits.
#include <cstdint>
#include <string>

// False for empty text, anything that is not such a number, and values out
// of the 32-bit range (decimal -2147483648..2147483647; hexadecimal up to
// 8 digits, where $FFFFFFFF is -1 as in a 32-bit register).
bool TryStrToInt(const std::string& text, int32_t& value);

int32_t StrToIntDef(const std::string& text, int32_t fallback);
