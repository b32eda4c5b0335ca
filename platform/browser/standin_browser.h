/*
 * Declares one COM object that is the embedded object, the in-place window, the frame's active
 * object and the browser in one. The inline methods do no work: they log the call by name and
 * return a fixed result, S_OK for a few notifications and E_NOTIMPL for the rest. The methods
 * declared without a body carry the real path: a client site is set, a verb activates the window
 * in it, a navigation supplies the address to paint, and deactivation or closing undoes this. The
 * sites, the frame, the window and the two flags at the end of the class hold the state those
 * steps share.
 */
#pragma once
// A stand-in for the system's web-browser control, for the test prefixes,
// where no page engine exists: an in-place OLE object that records every
// call it gets (call_log.h) and paints its page area with a pattern made
// from the address it was given (page_pattern.h), so a wrong address or a
// control that never came up shows in a screenshot. It speaks to its
// container the way the real control does: on in-place activation it asks
// the client site for its in-place site, window and window context and puts
// its window in the site's window; a press on the page makes it UI-active,
// which hands the frame its active object for keyboard accelerators.
#include <exdisp.h>
#include <ole2.h>

#include <string>

#include "call_log.h"
#include "com_ref.h"

// IUnknown comes in once through each base, so a cast straight to IUnknown is ambiguous:
// QueryInterface has to go through one chosen base, and the same one each time, because COM
// compares objects by their IUnknown pointer. The class is final and its destructor private, so it
// lives on the heap and ends through its reference count.
class StandInBrowser final : public IOleObject,
                             public IOleInPlaceObject,
                             public IOleInPlaceActiveObject,
                             public IWebBrowser2 {
public:
    StandInBrowser();
    // The page window's procedure, which paints and UI-activates.
    static LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Objects alive in the module, for DllCanUnloadNow.
    static LONG Alive();
    // Returns a reference into the object, not a copy, so it is valid only while the caller or the
    // container still holds a reference to the control.
    const CallLog& Log() const { return log_; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    // One count serves the whole object: a reference taken through IWebBrowser2 also keeps the
    // IOleObject side alive.
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    // Both names are dropped. The log tells that the container sent them, but not what they were.
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return Record(L"IOleObject.SetHostNames", S_OK); }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return Refuse(L"IOleObject.SetMoniker"); }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return Refuse(L"IOleObject.InitFromData"); }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) override;
    // The site, parent window and rectangle are the same values ActivateInPlace takes. The message
    // and the index are left unnamed in the declaration.
    STDMETHODIMP DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT position) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
    STDMETHODIMP Update() override { return Record(L"IOleObject.Update", S_OK); }
    // S_OK is the answer "up to date"; a stale object would answer S_FALSE.
    STDMETHODIMP IsUpToDate() override { return Record(L"IOleObject.IsUpToDate", S_OK); }
    STDMETHODIMP GetUserClassID(CLSID* clsid) override;
    STDMETHODIMP GetUserType(DWORD, LPOLESTR* type) override;
    // No member stores an extent, so setting one is refused and GetExtent has none to report.
    // Sizes reach the control as rectangles, through DoVerb and SetObjectRects.
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return Refuse(L"IOleObject.SetExtent"); }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return Refuse(L"IOleObject.GetExtent"); }
    STDMETHODIMP Advise(IAdviseSink*, DWORD* connection) override;
    // The class has no member that holds an advise sink, so there is no connection to end here. A
    // container that treats a failed Unadvise as fatal will stop at this call.
    STDMETHODIMP Unadvise(DWORD) override { return Refuse(L"IOleObject.Unadvise"); }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** advises) override;
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return Refuse(L"IOleObject.SetColorScheme"); }

    // IOleWindow (both in-place interfaces)
    STDMETHODIMP GetWindow(HWND* window) override;
    // IOleWindow is inherited through both in-place interfaces; this single override, like
    // GetWindow, fills the slot in each of them, so the log cannot tell which interface the call
    // came through.
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return Refuse(L"IOleWindow.ContextSensitiveHelp"); }

    // IOleInPlaceObject
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    // Both rectangles are in the client coordinates of the site's window, as OLE defines them: the
    // first is the full place of the control, the second the part that may show.
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return Refuse(L"IOleInPlaceObject.ReactivateAndUndo"); }

    // IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(LPMSG message) override;
    // This and the next three are notices the frame sends to its active object, so they succeed
    // although nothing is done. They are logged without an interface prefix, unlike the calls
    // above; a test that matches log text must use the bare name.
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return Record(L"OnFrameWindowActivate", S_OK); }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return Record(L"OnDocWindowActivate", S_OK); }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return Record(L"ResizeBorder", S_OK); }
    STDMETHODIMP EnableModeless(BOOL) override { return Record(L"EnableModeless", S_OK); }

    // IDispatch: the stand-in has no type information; scripts do not drive it.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return Refuse(L"IDispatch.GetTypeInfo"); }
    // The DISPID array is left unwritten, so a late-bound caller gets no identifier to pass to
    // Invoke and has to use the interface methods directly.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return Refuse(L"IDispatch.GetIDsOfNames");
    }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return Refuse(L"IDispatch.Invoke");
    }

    // IWebBrowser: only navigation is served.
    STDMETHODIMP Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrameName, VARIANT* postData,
                          VARIANT* headers) override;
    STDMETHODIMP GoBack() override { return Refuse(L"IWebBrowser.GoBack"); }
    STDMETHODIMP GoForward() override { return Refuse(L"IWebBrowser.GoForward"); }
    STDMETHODIMP GoHome() override { return Refuse(L"IWebBrowser.GoHome"); }
    STDMETHODIMP GoSearch() override { return Refuse(L"IWebBrowser.GoSearch"); }
    STDMETHODIMP Refresh() override { return Refuse(L"IWebBrowser.Refresh"); }
    STDMETHODIMP Refresh2(VARIANT*) override { return Refuse(L"IWebBrowser.Refresh2"); }
    STDMETHODIMP Stop() override { return Refuse(L"IWebBrowser.Stop"); }
    // Refused getters here and below never touch their out pointer. A caller has to test the
    // HRESULT before reading the variable, which still holds whatever it held before the call.
    STDMETHODIMP get_Application(IDispatch**) override { return Refuse(L"IWebBrowser.get_Application"); }
    STDMETHODIMP get_Parent(IDispatch**) override { return Refuse(L"IWebBrowser.get_Parent"); }
    STDMETHODIMP get_Container(IDispatch**) override { return Refuse(L"IWebBrowser.get_Container"); }
    // With no document to hand out, container code that reaches into the page after navigating
    // takes its failure path here.
    STDMETHODIMP get_Document(IDispatch**) override { return Refuse(L"IWebBrowser.get_Document"); }
    STDMETHODIMP get_TopLevelContainer(VARIANT_BOOL*) override { return Refuse(L"IWebBrowser.get_TopLevelContainer"); }
    STDMETHODIMP get_Type(BSTR*) override { return Refuse(L"IWebBrowser.get_Type"); }
    STDMETHODIMP get_Left(LONG*) override { return Refuse(L"IWebBrowser.get_Left"); }
    STDMETHODIMP put_Left(LONG) override { return Refuse(L"IWebBrowser.put_Left"); }
    STDMETHODIMP get_Top(LONG*) override { return Refuse(L"IWebBrowser.get_Top"); }
    STDMETHODIMP put_Top(LONG) override { return Refuse(L"IWebBrowser.put_Top"); }
    STDMETHODIMP get_Width(LONG*) override { return Refuse(L"IWebBrowser.get_Width"); }
    STDMETHODIMP put_Width(LONG) override { return Refuse(L"IWebBrowser.put_Width"); }
    STDMETHODIMP get_Height(LONG*) override { return Refuse(L"IWebBrowser.get_Height"); }
    STDMETHODIMP put_Height(LONG) override { return Refuse(L"IWebBrowser.put_Height"); }
    STDMETHODIMP get_LocationName(BSTR*) override { return Refuse(L"IWebBrowser.get_LocationName"); }
    STDMETHODIMP get_LocationURL(BSTR*) override { return Refuse(L"IWebBrowser.get_LocationURL"); }
    // A wait loop written as "while busy" sees its own initial value, since nothing is written: it
    // has to stop on the failed HRESULT. The same holds for get_ReadyState, which never reports a
    // finished page.
    STDMETHODIMP get_Busy(VARIANT_BOOL*) override { return Refuse(L"IWebBrowser.get_Busy"); }

    // IWebBrowserApp
    STDMETHODIMP Quit() override { return Refuse(L"IWebBrowserApp.Quit"); }
    STDMETHODIMP ClientToWindow(int*, int*) override { return Refuse(L"IWebBrowserApp.ClientToWindow"); }
    STDMETHODIMP PutProperty(BSTR, VARIANT) override { return Refuse(L"IWebBrowserApp.PutProperty"); }
    STDMETHODIMP GetProperty(BSTR, VARIANT*) override { return Refuse(L"IWebBrowserApp.GetProperty"); }
    STDMETHODIMP get_Name(BSTR*) override { return Refuse(L"IWebBrowserApp.get_Name"); }
    // The window is to be had through IOleWindow's GetWindow instead.
    STDMETHODIMP get_HWND(SHANDLE_PTR*) override { return Refuse(L"IWebBrowserApp.get_HWND"); }
    STDMETHODIMP get_FullName(BSTR*) override { return Refuse(L"IWebBrowserApp.get_FullName"); }
    STDMETHODIMP get_Path(BSTR*) override { return Refuse(L"IWebBrowserApp.get_Path"); }
    STDMETHODIMP get_Visible(VARIANT_BOOL*) override { return Refuse(L"IWebBrowserApp.get_Visible"); }
    STDMETHODIMP put_Visible(VARIANT_BOOL) override { return Refuse(L"IWebBrowserApp.put_Visible"); }
    STDMETHODIMP get_StatusBar(VARIANT_BOOL*) override { return Refuse(L"IWebBrowserApp.get_StatusBar"); }
    STDMETHODIMP put_StatusBar(VARIANT_BOOL) override { return Refuse(L"IWebBrowserApp.put_StatusBar"); }
    STDMETHODIMP get_StatusText(BSTR*) override { return Refuse(L"IWebBrowserApp.get_StatusText"); }
    STDMETHODIMP put_StatusText(BSTR) override { return Refuse(L"IWebBrowserApp.put_StatusText"); }
    STDMETHODIMP get_ToolBar(int*) override { return Refuse(L"IWebBrowserApp.get_ToolBar"); }
    STDMETHODIMP put_ToolBar(int) override { return Refuse(L"IWebBrowserApp.put_ToolBar"); }
    STDMETHODIMP get_MenuBar(VARIANT_BOOL*) override { return Refuse(L"IWebBrowserApp.get_MenuBar"); }
    STDMETHODIMP put_MenuBar(VARIANT_BOOL) override { return Refuse(L"IWebBrowserApp.put_MenuBar"); }
    STDMETHODIMP get_FullScreen(VARIANT_BOOL*) override { return Refuse(L"IWebBrowserApp.get_FullScreen"); }
    STDMETHODIMP put_FullScreen(VARIANT_BOOL) override { return Refuse(L"IWebBrowserApp.put_FullScreen"); }

    // IWebBrowser2
    STDMETHODIMP Navigate2(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override {
        // Navigate is the one way to give the control an address. A container that calls Navigate2
        // gets E_NOTIMPL, and the page keeps the address it had.
        return Refuse(L"IWebBrowser2.Navigate2");
    }
    STDMETHODIMP QueryStatusWB(OLECMDID, OLECMDF*) override { return Refuse(L"IWebBrowser2.QueryStatusWB"); }
    // Page commands such as print or copy end here. The log names the method but not the command,
    // so two different commands leave the same text.
    STDMETHODIMP ExecWB(OLECMDID, OLECMDEXECOPT, VARIANT*, VARIANT*) override { return Refuse(L"IWebBrowser2.ExecWB"); }
    STDMETHODIMP ShowBrowserBar(VARIANT*, VARIANT*, VARIANT*) override {
        return Refuse(L"IWebBrowser2.ShowBrowserBar");
    }
    STDMETHODIMP get_ReadyState(READYSTATE*) override { return Refuse(L"IWebBrowser2.get_ReadyState"); }
    STDMETHODIMP get_Offline(VARIANT_BOOL*) override { return Refuse(L"IWebBrowser2.get_Offline"); }
    STDMETHODIMP put_Offline(VARIANT_BOOL) override { return Refuse(L"IWebBrowser2.put_Offline"); }
    STDMETHODIMP get_Silent(VARIANT_BOOL*) override { return Refuse(L"IWebBrowser2.get_Silent"); }
    // A container that sets this during start-up and checks the result will see a failure; the
    // property is not stored either.
    STDMETHODIMP put_Silent(VARIANT_BOOL) override { return Refuse(L"IWebBrowser2.put_Silent"); }
    STDMETHODIMP get_RegisterAsBrowser(VARIANT_BOOL*) override { return Refuse(L"IWebBrowser2.get_RegisterAsBrowser"); }
    STDMETHODIMP put_RegisterAsBrowser(VARIANT_BOOL) override { return Refuse(L"IWebBrowser2.put_RegisterAsBrowser"); }
    STDMETHODIMP get_RegisterAsDropTarget(VARIANT_BOOL*) override {
        return Refuse(L"IWebBrowser2.get_RegisterAsDropTarget");
    }
    STDMETHODIMP put_RegisterAsDropTarget(VARIANT_BOOL) override {
        return Refuse(L"IWebBrowser2.put_RegisterAsDropTarget");
    }
    STDMETHODIMP get_TheaterMode(VARIANT_BOOL*) override { return Refuse(L"IWebBrowser2.get_TheaterMode"); }
    STDMETHODIMP put_TheaterMode(VARIANT_BOOL) override { return Refuse(L"IWebBrowser2.put_TheaterMode"); }
    STDMETHODIMP get_AddressBar(VARIANT_BOOL*) override { return Refuse(L"IWebBrowser2.get_AddressBar"); }
    STDMETHODIMP put_AddressBar(VARIANT_BOOL) override { return Refuse(L"IWebBrowser2.put_AddressBar"); }
    STDMETHODIMP get_Resizable(VARIANT_BOOL*) override { return Refuse(L"IWebBrowser2.get_Resizable"); }
    STDMETHODIMP put_Resizable(VARIANT_BOOL) override { return Refuse(L"IWebBrowser2.put_Resizable"); }

private:
    // Private so that a stack object or a delete from outside does not compile; only a member can
    // end the object.
    ~StandInBrowser();
    // Inline methods return what this returns, so the result has to come back unchanged:
    // Record(L"IOleObject.Update", S_OK) must yield S_OK, and Refuse relies on it for E_NOTIMPL.
    // The text is a std::wstring so that a method can build in details of the call.
    HRESULT Record(const std::wstring& call, HRESULT result) const;
    // A call the stand-in does not serve: recorded, and refused.
    HRESULT Refuse(const wchar_t* call) const { return Record(call, E_NOTIMPL); }

    // In-place activation in the site's window; the text says what the site
    // answered along the way, for the log.
    HRESULT ActivateInPlace(IOleClientSite* site, HWND parent, const RECT* position, std::wstring& text);
    // A press on the page: the control becomes UI-active, as the real one does
    // when the user clicks into its page.
    void ActivateUi();
    // The counterpart of ActivateUi. The frame must not keep the control as its active object once
    // the control has left the UI-active state, or accelerators would still be sent to it.
    void DeactivateUi();
    // Const because painting may come at any time and must not change state; what it draws follows
    // from the fields and the area alone.
    void Paint(HDC dc, const RECT& area) const;

    // Starts at 1, so the creator owns the first reference and must release it after handing out
    // interfaces.
    LONG references_ = 1;
    CallLog log_;
    // A counted reference to the container's site. The container usually holds the control too,
    // which makes a cycle until the site is set to null.
    ComRef<IOleClientSite> clientSite_;
    ComRef<IOleInPlaceSite> inPlaceSite_;
    // Kept from activation because the active object has to be withdrawn from the same frame it
    // was given to.
    ComRef<IOleInPlaceFrame> frame_;
    // Null while there is no page window, so code that uses it has to allow for a control that was
    // never activated.
    HWND window_ = nullptr;
    bool uiActive_ = false;
    // Kept apart from address_ so that a navigation to an empty address can be told from no
    // navigation at all.
    bool navigated_ = false;
    std::wstring address_;
};
