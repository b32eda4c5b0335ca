/*
 * Answers the calls an embedded OLE control makes to its container, with one object serving as
 * client site, in-place site and frame. The control finds these roles through QueryInterface and
 * gets its window and area from GetWindowContext. It then hands over its active object, which the
 * site holds by reference until it is replaced, deactivated or detached.
 */
#include "components/browser_site.h"

BrowserSite::BrowserSite(HWND host, HWND frame) : host_(host), frame_(frame) {}

BrowserSite::~BrowserSite() { Detach(); }

void BrowserSite::Detach() {
    if (activeObject_ != nullptr) activeObject_->Release();
    activeObject_ = nullptr;
}

STDMETHODIMP BrowserSite::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // The three bases each bring their own IUnknown, so the cast must name one. Using the same
    // base every time keeps the object's COM identity constant.
    if (iid == IID_IUnknown || iid == IID_IOleClientSite) {
        *object = static_cast<IOleClientSite*>(this);
    } else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite) {
        *object = static_cast<IOleInPlaceSite*>(this);
    } else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame) {
        *object = static_cast<IOleInPlaceFrame*>(this);
    } else {
        return E_NOINTERFACE;
    }
    // The caller owns the pointer it receives and must release it.
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) BrowserSite::AddRef() { return ++references_; }

STDMETHODIMP_(ULONG) BrowserSite::Release() {
    // The count starts at 1 for the creator. It is copied because the member is gone after the
    // delete.
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

STDMETHODIMP BrowserSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    if (moniker != nullptr) *moniker = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP BrowserSite::GetContainer(IOleContainer** container) {
    if (container != nullptr) *container = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP BrowserSite::GetWindow(HWND* window) {
    if (window == nullptr) return E_POINTER;
    *window = host_;
    return S_OK;
}

STDMETHODIMP BrowserSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                           LPRECT clip, LPOLEINPLACEFRAMEINFO info) {
    if (frame == nullptr || document == nullptr || position == nullptr || clip == nullptr || info == nullptr) {
        return E_POINTER;
    }
    *frame = static_cast<IOleInPlaceFrame*>(this);
    // The frame pointer handed out counts as a reference, which the control releases.
    AddRef();
    *document = nullptr;
    // Position and clip are both the whole client area: a host of 800 by 600 gives {0, 0, 800,
    // 600} twice.
    GetClientRect(host_, position);
    GetClientRect(host_, clip);
    info->fMDIApp = FALSE;
    info->hwndFrame = frame_;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

STDMETHODIMP BrowserSite::OnInPlaceDeactivate() {
    Detach();
    return S_OK;
}

STDMETHODIMP BrowserSite::SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) {
    if (activeObject_ != nullptr) activeObject_->Release();
    activeObject_ = object;
    // The site keeps the pointer after this call, so it needs its own reference. A null object
    // just clears the old one.
    if (activeObject_ != nullptr) activeObject_->AddRef();
    return S_OK;
}
