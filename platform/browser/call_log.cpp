/*
 * Builds lines of text about calls and appends them to a log file. The log path is read once, when
 * a CallLog is made, while the failure switch is read again on each FailureAsked call. Callers
 * join the text helpers' results into one line and hand it to Write, which drops it quietly when
 * there is no path or the file does not open.
 */
#include "call_log.h"

#include <docobj.h>
#include <exdisp.h>
#include <ocidl.h>
#include <oleidl.h>

#include <cstdio>
#include <cwchar>
#include <vector>

CallLog::CallLog() {
    // Asked without a buffer, the call returns the size with the terminating null, so 0 is unset
    // and 1 is empty. A path of 8 characters gives 9 here and 8 from the second call, and the
    // resize drops the null. A second result of 9 or more would mean the value grew in between.
    DWORD size = GetEnvironmentVariableW(L"STANDIN_BROWSER_LOG", nullptr, 0);
    if (size <= 1) return;
    std::wstring path(size, L'\0');
    DWORD length = GetEnvironmentVariableW(L"STANDIN_BROWSER_LOG", &path[0], size);
    if (length == 0 || length >= size) return;
    path.resize(length);
    path_ = std::move(path);
}

void CallLog::Write(const std::wstring& line) const {
    if (path_.empty()) return;
    std::wstring text = line + L"\n";
    int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return;
    std::vector<char> utf8(static_cast<size_t>(bytes));
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes, nullptr, nullptr);
    // Append access puts the bytes at the end without a seek, and the sharing flags let others
    // read or delete the file meanwhile.
    HANDLE file = CreateFileW(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
    CloseHandle(file);
}

Failure FailureAsked() {
    wchar_t text[16] = L"";
    DWORD length = GetEnvironmentVariableW(L"STANDIN_BROWSER_FAIL", text, 16);
    // 16 or more means the value did not fit; it counts as no failure asked.
    if (length == 0 || length >= 16) return Failure::None;
    if (wcscmp(text, L"create") == 0) return Failure::Create;
    if (wcscmp(text, L"activate") == 0) return Failure::Activate;
    return Failure::None;
}

std::wstring RectText(const RECT* rect) {
    if (rect == nullptr) return L"null";
    // Four 32-bit numbers take at most 11 characters each, so with three commas 47 plus the null
    // fit.
    wchar_t text[64];
    swprintf(text, 64, L"%ld,%ld,%ld,%ld", rect->left, rect->top, rect->right, rect->bottom);
    return text;
}

std::wstring InterfaceName(REFIID iid) {
    struct Known {
        const IID* iid;
        const wchar_t* name;
    };
    static const Known known[] = {
        {&IID_IUnknown, L"IUnknown"},
        {&IID_IDispatch, L"IDispatch"},
        {&IID_IClassFactory, L"IClassFactory"},
        {&IID_IOleObject, L"IOleObject"},
        {&IID_IOleWindow, L"IOleWindow"},
        {&IID_IOleInPlaceObject, L"IOleInPlaceObject"},
        {&IID_IOleInPlaceActiveObject, L"IOleInPlaceActiveObject"},
        {&IID_IWebBrowser, L"IWebBrowser"},
        {&IID_IWebBrowserApp, L"IWebBrowserApp"},
        {&IID_IWebBrowser2, L"IWebBrowser2"},
        {&IID_IMarshal, L"IMarshal"},
        {&IID_IViewObject, L"IViewObject"},
        {&IID_IViewObject2, L"IViewObject2"},
        {&IID_IOleControl, L"IOleControl"},
        {&IID_IPersistStreamInit, L"IPersistStreamInit"},
        {&IID_IConnectionPointContainer, L"IConnectionPointContainer"},
        {&IID_IOleCommandTarget, L"IOleCommandTarget"},
        {&IID_IProvideClassInfo, L"IProvideClassInfo"},
    };
    for (const Known& entry : known) {
        if (IsEqualIID(iid, *entry.iid)) return entry.name;
    }
    wchar_t text[64] = L"";
    StringFromGUID2(iid, text, 64);
    return text;
}

std::wstring ResultText(HRESULT result) {
    switch (result) {
        case S_OK: return L"S_OK";
        case S_FALSE: return L"S_FALSE";
        case E_NOINTERFACE: return L"E_NOINTERFACE";
        case E_NOTIMPL: return L"E_NOTIMPL";
        case E_POINTER: return L"E_POINTER";
        case E_FAIL: return L"E_FAIL";
        default: break;
    }
    wchar_t text[16];
    // For example, OLEOBJ_S_INVALIDVERB comes out as 0x00040180.
    swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(result));
    return text;
}

std::wstring VariantText(const VARIANT* value) {
    if (value == nullptr) return L"null";
    if (V_VT(value) == VT_EMPTY) return L"empty";
    return L"vt" + std::to_wstring(V_VT(value));
}
