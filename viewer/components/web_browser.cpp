/*
 * Hosts the system's browser control in a window of its own. CreateControl makes the OLE object,
 * gives it a site, activates it in place and then adds a key filter; ReleaseControl undoes all of
 * this. The release can come from a failed start, from WM_DESTROY or from the destructor, so it
 * checks each pointer and clears it, and a second call does nothing.
 */
#include "components/web_browser.h"

#include "components/application.h"
#include "components/browser_site.h"

WebBrowser::WebBrowser(WinControl* parent) : WinControl(parent, WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0) {
    CreateControl();
}

// The base destructor detaches the window before destroying it, so WM_DESTROY would no longer
// reach this class; a control still alive has to be released here.
WebBrowser::~WebBrowser() { ReleaseControl(); }

void WebBrowser::CreateControl() {
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(&object_)))) {
        object_ = nullptr;
        return;
    }
    HWND frame = GetAncestor(Handle(), GA_ROOT);
    site_ = new BrowserSite(Handle(), frame);
    RECT area;
    GetClientRect(Handle(), &area);
    if (FAILED(object_->SetClientSite(site_)) ||
        FAILED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_, 0, Handle(), &area)) ||
        FAILED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace_))) ||
        FAILED(object_->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser_)))) {
        // Any step may have failed, so some pointers can still be null here.
        ReleaseControl();
        return;
    }
    // The filter holds this object's address and must be removed before the object goes.
    filterId_ = Application::Instance().AddMessageFilter([this](MSG& message) { return TranslateKey(message); });
}

void WebBrowser::ReleaseControl() {
    if (filterId_ != 0) Application::Instance().RemoveMessageFilter(filterId_);
    filterId_ = 0;
    if (browser_ != nullptr) browser_->Release();
    browser_ = nullptr;
    if (inPlace_ != nullptr) {
        // The control leaves its window while the site is still attached, so that it can report
        // the deactivation to it.
        inPlace_->InPlaceDeactivate();
        inPlace_->Release();
    }
    inPlace_ = nullptr;
    if (object_ != nullptr) {
        object_->Close(OLECLOSE_NOSAVE);
        object_->SetClientSite(nullptr);
        object_->Release();
    }
    object_ = nullptr;
    if (site_ != nullptr) {
        site_->Detach();
        site_->Release();
    }
    site_ = nullptr;
}

void WebBrowser::Navigate(const std::wstring& url) {
    if (browser_ == nullptr) return;
    // A BSTR carries its own length; it stays ours to free after the call.
    BSTR address = SysAllocStringLen(url.data(), static_cast<UINT>(url.size()));
    if (address == nullptr) return;
    VARIANT empty;
    VariantInit(&empty);
    browser_->Navigate(address, &empty, &empty, &empty, &empty);
    SysFreeString(address);
}

bool WebBrowser::TranslateKey(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || site_ == nullptr) return false;
    if (Handle() == nullptr || (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd))) return false;
    IOleInPlaceActiveObject* active = site_->ActiveObject();
    // Only S_OK means the control used the key; on S_FALSE the message loop goes on to dispatch
    // it.
    return active != nullptr && active->TranslateAccelerator(&message) == S_OK;
}

LRESULT WebBrowser::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (inPlace_ != nullptr) {
                RECT area;
                GetClientRect(Handle(), &area);
                // The control does not follow its host window by itself and has to be given each
                // new size.
                inPlace_->SetObjectRects(&area, &area);
            }
            break;
        case WM_DESTROY:
            // The control goes before its window does.
            ReleaseControl();
            break;
        default: break;
    }
    return WinControl::HandleMessage(message, wParam, lParam);
}
