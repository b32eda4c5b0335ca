/*
 * Runs a top-level window: its size limits, font, window state, first placement and closing.
 * Requests such as Close and SetWindowState go to the system, and HandleMessage answers the
 * messages that come back, leaving the rest to WinControl. The minimum size is shared by
 * ConstrainSize, for sizes set by the program, and WM_GETMINMAXINFO, for sizing by the user. The
 * program's handlers run under the application's guard.
 */
#include "components/form.h"

#include <cwchar>

#include "components/application.h"

Form::Form()
    : WinControl(nullptr, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN, WS_EX_APPWINDOW) {
    SetWindowTextW(Handle(), Application::Instance().Title().c_str());
}

void Form::SetCaption(std::wstring caption) {
    caption_ = std::move(caption);
    Invalidate();
}

// Only stores the limits; a window that is already smaller keeps its size until the next change.
void Form::SetMinSize(int width, int height) {
    minWidth_ = width;
    minHeight_ = height;
}

void Form::ConstrainSize(int& width, int& height) const {
    if (width < minWidth_) width = minWidth_;
    if (height < minHeight_) height = minHeight_;
}

void Form::SetFont(std::wstring name, int height) {
    // Starts zeroed, so the face name stays terminated when the copy below fills all but its last
    // character.
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    // A face name longer than the system allows is cut, never overrun.
    wcsncpy(font.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    // The new font is created before reset deletes the old one. A handle given out earlier through
    // WM_GETFONT is no longer valid after this.
    font_.reset(CreateFontIndirectW(&font));
    fontName_ = std::move(name);
    fontHeight_ = height;
}

WindowState Form::GetWindowState() const {
    if (Handle() == nullptr) return WindowState::Normal;
    if (IsIconic(Handle())) return WindowState::Minimized;
    if (IsZoomed(Handle())) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::SetWindowState(WindowState state) {
    if (Handle() == nullptr) return;
    switch (state) {
        case WindowState::Normal: ShowWindow(Handle(), SW_RESTORE); break;
        case WindowState::Maximized: ShowWindow(Handle(), SW_MAXIMIZE); break;
        case WindowState::Minimized: ShowWindow(Handle(), SW_MINIMIZE); break;
    }
}

void Form::SetVisible(bool visible) {
    // Later showings leave the window where it was put. On a screen 1920 wide, a form 800 wide
    // gets its left edge at (1920 - 800) / 2 = 560.
    if (visible && !shownOnce_) {
        shownOnce_ = true;
        int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        int screenHeight = GetSystemMetrics(SM_CYSCREEN);
        SetBounds((screenWidth - Width()) / 2, (screenHeight - Height()) / 2, Width(), Height());
    }
    StoreVisible(visible);
    if (Handle() != nullptr) ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
}

void Form::Close() {
    // Sent, not posted: the call returns only after the message has been handled.
    if (Handle() != nullptr) SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

void Form::DoCreate() {
    if (onCreate) Application::Instance().Guard(onCreate);
}

void Form::PaintWindow(HDC dc, const RECT& client) {
    // The base paints first, so what onPaint draws lies on top.
    WinControl::PaintWindow(dc, client);
    if (onPaint) Application::Instance().Guard(onPaint);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            // onClose returns nothing, so it cannot keep the window open; destruction follows in
            // any case where Guard returns.
            if (onClose) Application::Instance().Guard(onClose);
            DestroyWindow(Handle());
            return 0;
        case WM_DESTROY:
            // Only the main form ends the message loop; another form can be destroyed while the
            // program goes on.
            if (Application::Instance().MainForm() == this) PostQuitMessage(0);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(font_.get());
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            // Limits the size the user can drag the window to, in whole-window pixels, which equal
            // client pixels here because there is no border.
            info->ptMinTrackSize.x = minWidth_;
            info->ptMinTrackSize.y = minHeight_;
            return 0;
        }
        default: return WinControl::HandleMessage(message, wParam, lParam);
    }
}
