#pragma once
// Text conversions: text to 32-bit integer, as the settings file writes
// numbers, and the system code page's text to UTF-16.
#include <cstdint>
#include <string>

// Leading blanks, an optional sign, then decimal digits or hexadecimal ones
// after "$"; nothing may follow the digits. False for empty text, anything
// else, and values out of the 32-bit range (decimal -2147483648..2147483647;
// hexadecimal up to 8 digits, $FFFFFFFF being -1 as in a 32-bit register).
bool TryStrToInt(const std::string& text, int32_t& value);

// As TryStrToInt, after a leading "0x" or "0X" (followed by something) has
// been turned into "$".
bool TrySettingToInt(const std::string& text, int32_t& value);

// Text of the system code page as UTF-16, as the window and the browser want it.
std::wstring FromAnsi(const std::string& text);
