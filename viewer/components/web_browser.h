#pragma once
// The system web-browser control in a window of its own. When the control
// cannot be made (no page engine, no OLE), the window stays empty and
// navigation does nothing: the program carries on without a page.
#include <exdisp.h>
#include <ole2.h>

#include "components/win_control.h"

class BrowserSite;

class WebBrowser : public WinControl {
public:
    explicit WebBrowser(WinControl* parent);
    ~WebBrowser() override;

    bool HasControl() const { return browser_ != nullptr; }
    // Starts loading the page, with no waiting and no result. The URL goes to
    // the control as it is; flags, target frame, post data and headers are
    // left empty.
    void Navigate(const std::wstring& url);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateControl();
    void ReleaseControl();
    bool TranslateKey(MSG& message);

    BrowserSite* site_ = nullptr;
    IOleObject* object_ = nullptr;
    IOleInPlaceObject* inPlace_ = nullptr;
    IWebBrowser2* browser_ = nullptr;
    int filterId_ = 0;
};
