#pragma once
// The seam through which the window asks for its page. The browser control
// carries it out; tests put a recorder in its place, since the page engine
// is not there under Wine.
#include <string>

class Navigateur {
public:
    virtual ~Navigateur() = default;
    // Starts loading the page; no waiting, no result.
    virtual void Naviguer(const std::wstring& url) = 0;
};
