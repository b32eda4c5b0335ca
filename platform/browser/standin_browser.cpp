/*
 * Plays a web browser control for a container: DoVerb puts a child window on the container's site,
 * Navigate gives it an address, and the window paints stripes computed from that address. A
 * non-null window_ is the in-place active state; inPlaceSite_ and frame_ are filled once the
 * window exists and dropped when InPlaceDeactivate ends it. UI activation is a second state on
 * top, entered by a verb or a mouse press and left before the window goes. The address is kept
 * apart from the window, so Navigate may come before or after activation.
 */
#include "standin_browser.h"

#include "gdi_scope.h"
#include "module.h"
#include "page_pattern.h"

namespace {

const wchar_t kPageClass[] = L"StandInBrowserPage";

// Looks the class up first: registering the same name again for this module would fail, and a
// second activation would then get no window.
bool RegisterPageClass() {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(Module(), kPageClass, &existing)) return true;
    WNDCLASSEXW page{};
    page.cbSize = sizeof(page);
    page.lpfnWndProc = &StandInBrowser::PageProc;
    page.hInstance = Module();
    page.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    page.lpszClassName = kPageClass;
    return RegisterClassExW(&page) != 0;
}

// The address as the log shows it: its length in UTF-16 units, then the
// text, control characters written as \xNN so a line stays one line.
std::wstring AddressText(const std::wstring& address) {
    std::wstring text = L"URL(" + std::to_wstring(address.size()) + L")=";
    for (wchar_t unit : address) {
        // A line feed comes out as \x0A, four characters and the terminator in a buffer of eight.
        // The length in front was taken before escaping and counts it as one unit.
        if (unit < 0x20) {
            wchar_t escaped[8];
            swprintf(escaped, 8, L"\\x%02X", static_cast<unsigned>(unit));
            text += escaped;
        } else {
            text += unit;
        }
    }
    return text;
}

std::wstring VerbName(LONG verb) {
    switch (verb) {
        case OLEIVERB_PRIMARY: return L"0 (primary)";
        case OLEIVERB_SHOW: return L"-1 (show)";
        case OLEIVERB_HIDE: return L"-3 (hide)";
        case OLEIVERB_UIACTIVATE: return L"-4 (UI-activate)";
        case OLEIVERB_INPLACEACTIVATE: return L"-5 (in-place activate)";
        default: return std::to_wstring(verb);
    }
}

std::wstring MessageName(UINT message) {
    switch (message) {
        case WM_KEYDOWN: return L"WM_KEYDOWN";
        case WM_KEYUP: return L"WM_KEYUP";
        case WM_CHAR: return L"WM_CHAR";
        case WM_SYSKEYDOWN: return L"WM_SYSKEYDOWN";
        case WM_SYSKEYUP: return L"WM_SYSKEYUP";
        case WM_SYSCHAR: return L"WM_SYSCHAR";
        default: return L"message " + std::to_wstring(message);
    }
}

}  // namespace

StandInBrowser::StandInBrowser() { ModuleAddRef(); }

StandInBrowser::~StandInBrowser() {
    // PageProc reaches this object through the window's user data, so the window has to go while
    // the object still stands.
    if (window_ != nullptr) DestroyWindow(window_);
    ModuleRelease();
}

// Passes the result through, so a method can log and return in one statement. The line is written
// after the work is done: a call the container makes from inside a site callback is logged ahead
// of the call that led to it.
HRESULT StandInBrowser::Record(const std::wstring& call, HRESULT result) const {
    log_.Write(call + L" -> " + ResultText(result));
    return result;
}

STDMETHODIMP StandInBrowser::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // COM compares objects by their IUnknown pointer, so that request gets the same base each
    // time. The casts matter: each base has its own vtable, and a pointer to the wrong one would
    // run other methods.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleObject)) {
        *object = static_cast<IOleObject*>(this);
    } else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceObject)) {
        *object = static_cast<IOleInPlaceObject*>(this);
    } else if (IsEqualIID(iid, IID_IOleInPlaceActiveObject)) {
        *object = static_cast<IOleInPlaceActiveObject*>(this);
    } else if (IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, IID_IWebBrowser) ||
               IsEqualIID(iid, IID_IWebBrowserApp) || IsEqualIID(iid, IID_IWebBrowser2)) {
        *object = static_cast<IWebBrowser2*>(this);
    }
    // This reference belongs to the caller. A refused interface leaves null behind and counts
    // nothing.
    if (*object != nullptr) AddRef();
    return Record(L"QueryInterface " + InterfaceName(iid), *object != nullptr ? S_OK : E_NOINTERFACE);
}

STDMETHODIMP_(ULONG) StandInBrowser::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

STDMETHODIMP_(ULONG) StandInBrowser::Release() {
    // The count is kept in a local because the object may be deleted before the return. The log
    // line comes before the delete, as log_ is a member.
    LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
        log_.Write(L"Release: the last reference; the control is gone");
        delete this;
    }
    return static_cast<ULONG>(left);
}

// --- IOleObject ---------------------------------------------------------------

STDMETHODIMP StandInBrowser::SetClientSite(IOleClientSite* site) {
    // Share adds the new reference before it gives back the old one, so setting the same site
    // again cannot drop its last reference. A null site just lets go of the held one.
    clientSite_.Share(site);
    return Record(std::wstring(L"IOleObject.SetClientSite ") + (site != nullptr ? L"site" : L"none"), S_OK);
}

STDMETHODIMP StandInBrowser::GetClientSite(IOleClientSite** site) {
    if (site == nullptr) return Record(L"IOleObject.GetClientSite", E_POINTER);
    *site = clientSite_.Get();
    // The caller gets a reference of its own to release. With no site set the call still succeeds
    // and hands out null.
    if (clientSite_) clientSite_->AddRef();
    return Record(L"IOleObject.GetClientSite", S_OK);
}

STDMETHODIMP StandInBrowser::Close(DWORD saveOption) {
    // Deactivation logs its own line ahead of this one. The save option is only logged, and
    // clientSite_ stays held until SetClientSite replaces it or the object ends.
    if (window_ != nullptr) InPlaceDeactivate();
    return Record(L"IOleObject.Close " + std::to_wstring(saveOption), S_OK);
}

STDMETHODIMP StandInBrowser::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    // Cleared although the call is refused, so that a caller never picks up a leftover pointer;
    // the other refused methods treat their out parameters alike.
    if (moniker != nullptr) *moniker = nullptr;
    return Refuse(L"IOleObject.GetMoniker");
}

STDMETHODIMP StandInBrowser::GetClipboardData(DWORD, IDataObject** data) {
    if (data != nullptr) *data = nullptr;
    return Refuse(L"IOleObject.GetClipboardData");
}

STDMETHODIMP StandInBrowser::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT position) {
    std::wstring text = L"IOleObject.DoVerb " + VerbName(verb) + L" " + RectText(position);
    // Tested ahead of the switch, so every verb fails in this mode, hiding included.
    if (FailureAsked() == Failure::Activate) return Record(text + L" (failing, as asked)", E_FAIL);
    // This is a success code: a caller that tests with SUCCEEDED does not take an unknown verb for
    // a failure.
    HRESULT result = OLEOBJ_S_INVALIDVERB;
    switch (verb) {
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE: result = ActivateInPlace(site, parent, position, text); break;
        case OLEIVERB_UIACTIVATE:
            result = ActivateInPlace(site, parent, position, text);
            // An already active control also returns S_OK from ActivateInPlace, so this verb can
            // add UI activation to a page that is showing.
            if (SUCCEEDED(result)) ActivateUi();
            break;
        case OLEIVERB_HIDE:
            if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
            result = S_OK;
            break;
        default: break;
    }
    return Record(text, result);
}

STDMETHODIMP StandInBrowser::EnumVerbs(IEnumOLEVERB** verbs) {
    if (verbs != nullptr) *verbs = nullptr;
    return Refuse(L"IOleObject.EnumVerbs");
}

STDMETHODIMP StandInBrowser::GetUserClassID(CLSID* clsid) {
    if (clsid == nullptr) return Record(L"IOleObject.GetUserClassID", E_POINTER);
    *clsid = CLSID_WebBrowser;
    return Record(L"IOleObject.GetUserClassID", S_OK);
}

STDMETHODIMP StandInBrowser::GetUserType(DWORD, LPOLESTR* type) {
    if (type != nullptr) *type = nullptr;
    return Refuse(L"IOleObject.GetUserType");
}

STDMETHODIMP StandInBrowser::Advise(IAdviseSink*, DWORD* connection) {
    if (connection != nullptr) *connection = 0;
    return Refuse(L"IOleObject.Advise");
}

STDMETHODIMP StandInBrowser::EnumAdvise(IEnumSTATDATA** advises) {
    if (advises != nullptr) *advises = nullptr;
    return Refuse(L"IOleObject.EnumAdvise");
}

STDMETHODIMP StandInBrowser::GetMiscStatus(DWORD, DWORD* status) {
    // The aspect asked about is ignored. The flags ask for the client site before anything else
    // and for activation as soon as the control is visible.
    if (status == nullptr) return Record(L"IOleObject.GetMiscStatus", E_POINTER);
    *status = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE |
              OLEMISC_RECOMPOSEONRESIZE;
    return Record(L"IOleObject.GetMiscStatus", S_OK);
}

// --- in-place activation ---------------------------------------------------------

HRESULT StandInBrowser::ActivateInPlace(IOleClientSite* site, HWND parent, const RECT* position, std::wstring& text) {
    // An existing window makes a repeated verb succeed without telling the site again. `text`
    // collects each answer of the site, so DoVerb can log the whole exchange as one line.
    if (window_ != nullptr) {
        text += L"; already active";
        return S_OK;
    }
    // The site given with the verb goes first; the one from SetClientSite is the fallback.
    if (site == nullptr) site = clientSite_.Get();
    if (site == nullptr) {
        text += L"; no site";
        return E_UNEXPECTED;
    }
    ComRef<IOleInPlaceSite> inPlace;
    HRESULT result = site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(inPlace.Out()));
    text += L"; site: IOleInPlaceSite " + ResultText(result);
    if (FAILED(result) || !inPlace) return E_NOINTERFACE;

    result = inPlace->CanInPlaceActivate();
    text += L", CanInPlaceActivate " + ResultText(result);
    // S_FALSE is how a site says no, and it is a success code, so FAILED would let the refusal
    // pass.
    if (result != S_OK) return E_FAIL;
    text += L", OnInPlaceActivate " + ResultText(inPlace->OnInPlaceActivate());

    HWND siteWindow = nullptr;
    text += L", GetWindow " + ResultText(inPlace->GetWindow(&siteWindow));
    text += siteWindow != nullptr && siteWindow == parent ? L" (the window DoVerb gave)" : L" (another window)";

    ComRef<IOleInPlaceFrame> frame;
    ComRef<IOleInPlaceUIWindow> document;
    RECT area{}, clip{};
    OLEINPLACEFRAMEINFO info{};
    info.cb = sizeof(info);
    result = inPlace->GetWindowContext(frame.Out(), document.Out(), &area, &clip, &info);
    text += L", GetWindowContext " + ResultText(result) + L" " + RectText(&area) + L" clip " + RectText(&clip);
    text += frame ? L" with a frame" : L" without a frame";
    if (siteWindow != nullptr && info.hwndFrame == GetAncestor(siteWindow, GA_ROOT)) text += L" (the top-level window)";
    // A failed GetWindowContext does not end the activation: the rectangle given to DoVerb takes
    // over, or an empty one when there is none.
    if (FAILED(result)) area = position != nullptr ? *position : RECT{};

    // The site's own window is preferred; the one given to DoVerb serves only when the site names
    // none.
    HWND host = siteWindow != nullptr ? siteWindow : parent;
    if (RegisterPageClass() && host != nullptr) {
        // An area of 10,20,110,70 makes a window of 100 by 50 at (10, 20) in the host. The last
        // argument carries the object to PageProc, which stores it on WM_NCCREATE.
        window_ = CreateWindowExW(0, kPageClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, area.left, area.top,
                                  area.right - area.left, area.bottom - area.top, host, nullptr, Module(), this);
    }
    if (window_ == nullptr) {
        // The site has already heard OnInPlaceActivate, so a window that fails to appear needs the
        // matching call.
        inPlace->OnInPlaceDeactivate();
        return E_FAIL;
    }
    // Moved into the members only on success; on the earlier returns the locals give their
    // references back and the members stay empty.
    inPlaceSite_.Take(inPlace);
    frame_.Take(frame);
    return S_OK;
}

void StandInBrowser::ActivateUi() {
    if (uiActive_ || !inPlaceSite_) return;
    // Set before the calls out, so a site or frame that calls back in here, or a second press on
    // the page, does not announce the activation twice.
    uiActive_ = true;
    std::wstring text = L"page pressed: UI activation; site: OnUIActivate " + ResultText(inPlaceSite_->OnUIActivate());
    if (frame_) {
        text += L", frame: SetActiveObject " +
                ResultText(frame_->SetActiveObject(static_cast<IOleInPlaceActiveObject*>(this), L"page"));
    }
    log_.Write(text);
}

void StandInBrowser::DeactivateUi() {
    if (!uiActive_) return;
    uiActive_ = false;
    // The frame lets go of its active object before the site hears of the change. FALSE tells the
    // site that there is nothing to undo.
    if (frame_) frame_->SetActiveObject(nullptr, nullptr);
    if (inPlaceSite_) inPlaceSite_->OnUIDeactivate(FALSE);
}

// --- IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject ------------------------

STDMETHODIMP StandInBrowser::GetWindow(HWND* window) {
    if (window == nullptr) return Record(L"IOleWindow.GetWindow", E_POINTER);
    *window = window_;
    // While inactive the caller gets a null handle together with E_FAIL.
    return Record(L"IOleWindow.GetWindow", window_ != nullptr ? S_OK : E_FAIL);
}

STDMETHODIMP StandInBrowser::InPlaceDeactivate() {
    if (window_ == nullptr) return Record(L"IOleInPlaceObject.InPlaceDeactivate (not active)", S_OK);
    // Must come before the resets below, since it talks to the site and frame held in the members.
    DeactivateUi();
    DestroyWindow(window_);
    window_ = nullptr;
    frame_.Reset();
    // window_ is already null here, so a site that answers by deactivating again takes the early
    // return above. The site's reference is dropped only after this call.
    HRESULT told = inPlaceSite_->OnInPlaceDeactivate();
    inPlaceSite_.Reset();
    return Record(L"IOleInPlaceObject.InPlaceDeactivate; site: OnInPlaceDeactivate " + ResultText(told), S_OK);
}

STDMETHODIMP StandInBrowser::UIDeactivate() {
    // Only the UI state ends; the window stays and a later press activates it again.
    DeactivateUi();
    return Record(L"IOleInPlaceObject.UIDeactivate", S_OK);
}

STDMETHODIMP StandInBrowser::SetObjectRects(LPCRECT position, LPCRECT clip) {
    if (position == nullptr) return Record(L"IOleInPlaceObject.SetObjectRects null", E_POINTER);
    // Without a window the position is not remembered, as activation asks the site for its own.
    // The clip rectangle is only logged.
    if (window_ != nullptr) {
        MoveWindow(window_, position->left, position->top, position->right - position->left,
                   position->bottom - position->top, TRUE);
    }
    return Record(L"IOleInPlaceObject.SetObjectRects " + RectText(position) + L" clip " + RectText(clip), S_OK);
}

// The stand-in takes no key for itself: the container dispatches every one.
STDMETHODIMP StandInBrowser::TranslateAccelerator(LPMSG message) {
    if (message == nullptr) return Record(L"IOleInPlaceActiveObject.TranslateAccelerator null", E_POINTER);
    wchar_t key[16];
    // A Tab press, for example, is logged as 0x09; for WM_CHAR the value is a character, not a key
    // code.
    swprintf(key, 16, L"0x%02X", static_cast<unsigned>(message->wParam));
    std::wstring target = message->hwnd == window_ ? L" to the page" : L" to another window";
    return Record(
        L"IOleInPlaceActiveObject.TranslateAccelerator " + MessageName(message->message) + L" " + key + target,
        S_FALSE);
}

// --- IDispatch, IWebBrowser ----------------------------------------------------------

STDMETHODIMP StandInBrowser::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return Record(L"IDispatch.GetTypeInfoCount", E_POINTER);
    *count = 0;
    return Record(L"IDispatch.GetTypeInfoCount", S_OK);
}

STDMETHODIMP StandInBrowser::Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrameName, VARIANT* postData,
                                      VARIANT* headers) {
    // A BSTR carries its length, so text behind an embedded NUL is kept. A null one is taken as an
    // empty address.
    std::wstring address = url != nullptr ? std::wstring(url, SysStringLen(url)) : std::wstring();
    address_ = address;
    navigated_ = true;
    // Only marks the page for repainting: of several addresses set before the next WM_PAINT, the
    // last one shows.
    if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
    return Record(L"IWebBrowser2.Navigate Flags=" + VariantText(flags) + L" TargetFrameName=" +
                      VariantText(targetFrameName) + L" PostData=" + VariantText(postData) + L" Headers=" +
                      VariantText(headers) + L" " + AddressText(address),
                  S_OK);
}

// --- the page window -------------------------------------------------------------------

LRESULT CALLBACK StandInBrowser::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Until this message has stored the object, the lookup below yields null, hence the null
    // checks in the cases.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* browser = reinterpret_cast<StandInBrowser*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        // Paint covers the whole client area, so erasing first would only flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT:
            if (browser != nullptr) {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(window, &paint);
                RECT client;
                GetClientRect(window, &client);
                browser->Paint(dc, client);
                EndPaint(window, &paint);
                return 0;
            }
            // DefWindowProc validates the window in this case; otherwise WM_PAINT would keep
            // coming.
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            if (browser != nullptr) browser->ActivateUi();
            return 0;
        // Cuts the link to the object, so a message after this finds none.
        case WM_NCDESTROY: SetWindowLongPtrW(window, GWLP_USERDATA, 0); break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Drawn into memory of its own, pixel by pixel, then shown in one copy.
void StandInBrowser::Paint(HDC dc, const RECT& area) const {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const GdiBitmap picture(CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const MemoryDc memory = CompatibleDc(dc);
    if (!picture || !memory || bits == nullptr) return;
    // Declared after the bitmap and the DC and so destroyed before them: GDI does not delete a
    // bitmap that is still selected.
    const SelectedObject pictureIn(memory.get(), picture.get());

    const uint32_t hash = page_pattern::AddressHash(address_);
    auto* pixels = static_cast<uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        // Pixels of 32 bits leave no padding at the end of a row, so row y begins exactly y *
        // width pixels in.
        uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            // At (20, 30) the sum 50 / 16 gives stripe 3, an odd one. A COLORREF of 0x123456 has
            // red 0x56, green 0x34 and blue 0x12, and is stored as 0x563412.
            COLORREF colour = navigated_ ? page_pattern::PixelAt(hash, x, y) : page_pattern::kBlank;
            // DIB pixels are 0x00RRGGBB, a COLORREF 0x00BBGGRR.
            row[x] = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        }
    }
    RECT box = page_pattern::kTextBox;
    const GdiBrush white(CreateSolidBrush(page_pattern::kBlank));
    FillRect(memory.get(), &box, white.get());
    const SelectedObject font(memory.get(), GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(memory.get(), TRANSPARENT);
    SetTextColor(memory.get(), RGB(0, 0, 0));
    // Narrows only the text, to 12..628 across; the white box is already filled at full width.
    InflateRect(&box, -4, 0);
    // DT_NOPREFIX below keeps an & in the address from being drawn as an underline, and
    // DT_PATH_ELLIPSIS shortens an address too long for the box.
    std::wstring shown = navigated_ ? address_ : std::wstring(L"(no address yet)");
    DrawTextW(memory.get(), shown.c_str(), static_cast<int>(shown.size()), &box,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_PATH_ELLIPSIS);
    BitBlt(dc, 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
}
