// The viewer's errors carry their text as UTF-16; on Windows the system code
// page converts it. The natively built cores meet only ASCII and Latin-1
// test text, which widens byte for byte.
#include <string>

#include "components/conversion.h"

std::wstring FromAnsi(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (const char c : text) wide.push_back(wchar_t(static_cast<unsigned char>(c)));
    return wide;
}
