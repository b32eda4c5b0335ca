// A settings file into the viewer's reading of its values. The file's
// syntax (sections, keys, case) is the system profile service's; what the
// viewer reads itself is each value, as an integer or as a colour. Every
// value of the file ("key=value" lines) is read both ways and held to a
// plain model of the rules: blanks, a sign, decimal digits or hexadecimal
// ones after "$" or "0x", nothing after them, the 32-bit range; a colour is
// an identifier in any case, else such an integer, else an error naming the
// text.
#include <string>

#include "components/colors.h"
#include "components/conversion.h"
#include "components/platform_error.h"
#include "fuzz_input.h"

namespace {

// The integer rule, digit by digit in 128 bits.
bool ModelInteger(std::string text, int32_t& value) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    const bool hexadecimal = i < text.size() && text[i] == '$';
    if (hexadecimal) ++i;
    if (i == text.size()) return false;
    __int128 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hexadecimal && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hexadecimal && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        // Past 36 bits the number is out of range whatever follows.
        if (magnitude < (__int128(1) << 36)) magnitude = magnitude * (hexadecimal ? 16 : 10) + digit;
    }
    if (hexadecimal ? magnitude > 0xFFFFFFFF : magnitude > (negative ? __int128(2147483648u) : 2147483647))
        return false;
    const uint32_t bits = uint32_t(magnitude);
    value = int32_t(negative ? 0u - bits : bits);
    return true;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

void CheckValue(const std::string& text) {
    int32_t got = 0, expected = 0;
    const bool read = TrySettingToInt(text, got);
    FUZZ_CHECK(read == ModelInteger(text, expected));
    if (read) FUZZ_CHECK(got == expected);

    Color named = 0, lowered = 0;
    const bool isName = IdentToColor(text, named);
    FUZZ_CHECK(isName == IdentToColor(Lower(text), lowered));
    if (isName) FUZZ_CHECK(named == lowered);
    try {
        const Color colour = StringToColor(text);
        FUZZ_CHECK(isName ? colour == named : read && colour == got);
    } catch (const PlatformError& error) {
        FUZZ_CHECK(!isName && !read);
        FUZZ_CHECK(error.Message().find(FromAnsi(text)) != std::wstring::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    CheckValue(file);  // the whole input as one value, NULs and line ends included
    size_t start = 0;
    while (start < file.size()) {
        size_t end = file.find_first_of("\r\n", start);
        if (end == std::string::npos) end = file.size();
        const std::string line = file.substr(start, end - start);
        const size_t equals = line.find('=');
        if (equals != std::string::npos) CheckValue(line.substr(equals + 1));
        start = end + 1;
    }
    return 0;
}
