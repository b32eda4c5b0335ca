// The system code page's text as UTF-16 (declared with the other text
// conversions in conversion.h). Apart from them because it needs the system:
// the natively built cores use a stand-in of their own.
#include <windows.h>

#include "components/conversion.h"

std::wstring FromAnsi(const std::string& text) {
    if (text.empty()) return std::wstring();
    int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}
