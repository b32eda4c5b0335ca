#pragma once
// What the stand-in browser control (platform/browser), registered in the
// test prefix as the system's web-browser control, recorded of the calls the
// viewer made to it. While a BrowserLog lives, STANDIN_BROWSER_LOG names a
// file of its own, so every control made meanwhile, in this process or in a
// program it starts, writes there.
#include <windows.h>

#include <string>
#include <vector>

class BrowserLog {
public:
    BrowserLog();
    ~BrowserLog();
    BrowserLog(const BrowserLog&) = delete;
    BrowserLog& operator=(const BrowserLog&) = delete;

    // Every line so far, in order.
    std::vector<std::string> Lines() const;
    // The lines that begin with `call` (e.g. "IOleInPlaceObject.SetObjectRects").
    std::vector<std::string> Calls(const std::string& call) const;
    // The address of each Navigate call, as the control received it.
    std::vector<std::wstring> Addresses() const;

private:
    std::string path_;
    std::string previousPath_;
    bool hadPath_ = false;
};

// The stand-in's page window inside the browser control's window, or nullptr
// when the control did not come up.
HWND PageWindow(HWND browserWindow);
// The colour the stand-in paints at (x, y) of its page window for `address`,
// away from the address written near its top-left corner.
COLORREF PageColour(const std::wstring& address, int x, int y);
