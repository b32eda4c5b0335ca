/*
 * Gives each object a log file of its own by pointing STANDIN_BROWSER_LOG at it, and puts the
 * earlier value back on destruction, so objects that overlap must end in reverse order. Reading
 * goes through layers: Addresses parses what Calls filters from Lines, which reads the file afresh
 * each time and so sees calls logged since the last look.
 */
#include "testing/browser_log.h"

#include <fstream>

#include "page_pattern.h"

namespace {

std::wstring FromUtf8(const std::string& text) {
    if (text.empty()) return std::wstring();
    // The first call only measures; passing the byte count keeps a terminator out of the length.
    int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}

}  // namespace

BrowserLog::BrowserLog() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int counter = 0;
    // The process id separates programs running at once, the counter separates objects within one.
    path_ = std::string(temp) + "tesmera-browser-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++counter) + ".log";
    DeleteFileA(path_.c_str());
    char previous[4096];
    DWORD length = GetEnvironmentVariableA("STANDIN_BROWSER_LOG", previous, sizeof(previous));
    // A result of 0 means unset or empty, and one not below the buffer size means it did not fit;
    // either way the destructor removes the variable.
    hadPath_ = length > 0 && length < sizeof(previous);
    if (hadPath_) previousPath_.assign(previous, length);
    SetEnvironmentVariableA("STANDIN_BROWSER_LOG", path_.c_str());
}

BrowserLog::~BrowserLog() {
    SetEnvironmentVariableA("STANDIN_BROWSER_LOG", hadPath_ ? previousPath_.c_str() : nullptr);
    DeleteFileA(path_.c_str());
}

std::vector<std::string> BrowserLog::Lines() const {
    std::vector<std::string> lines;
    std::ifstream file(path_, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) lines.push_back(line);
    return lines;
}

std::vector<std::string> BrowserLog::Calls(const std::string& call) const {
    std::vector<std::string> found;
    for (const std::string& line : Lines()) {
        if (line.compare(0, call.size(), call) == 0) found.push_back(line);
    }
    return found;
}

// A Navigate line ends in " URL(N)=ADDRESS -> RESULT"; N counts the UTF-16
// units the control received, which the text read back must match.
std::vector<std::wstring> BrowserLog::Addresses() const {
    std::vector<std::wstring> addresses;
    for (const std::string& line : Calls("IWebBrowser2.Navigate ")) {
        // In " URL(3)=abc -> ok", start + 5 is the "3" and equals + 2 the "a"; searching for the
        // arrow from the right keeps one inside the address.
        size_t start = line.find(" URL(");
        size_t equals = line.find(")=", start);
        size_t end = line.rfind(" -> ");
        if (start == std::string::npos || equals == std::string::npos || end == std::string::npos || end < equals) {
            addresses.push_back(L"(unreadable line) " + FromUtf8(line));
            continue;
        }
        std::wstring address = FromUtf8(line.substr(equals + 2, end - equals - 2));
        // A mismatch is marked, not dropped, so entries still pair with Navigate lines.
        if (std::to_string(address.size()) != line.substr(start + 5, equals - start - 5)) {
            address = L"(length differs) " + address;
        }
        addresses.push_back(address);
    }
    return addresses;
}

HWND PageWindow(HWND browserWindow) { return FindWindowExW(browserWindow, nullptr, L"StandInBrowserPage", nullptr); }

COLORREF PageColour(const std::wstring& address, int x, int y) {
    return page_pattern::PixelAt(page_pattern::AddressHash(address), x, y);
}
