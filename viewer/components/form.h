#pragma once
// A top-level window without the system's border or caption: the program
// draws its own frame. The system menu stays, so the taskbar and Alt+F4 can
// still minimise, restore and close it.
#include <string>

#include "gdi_scope.h"
#include "components/win_control.h"

enum class WindowState { Normal, Maximized, Minimized };

class Form : public WinControl {
public:
    Form();

    // The caption the program draws in its title bar. The system's own text of
    // the window, shown on the taskbar, is the application title.
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption);

    // Sizes a form without a border: its client area is the whole window.
    void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
    // Every change of width or height is held to this size; the position stays as set.
    void SetMinSize(int width, int height);

    // The form's font: what its controls would write their text in. The
    // window answers WM_GETFONT with it. A height below zero is the height
    // of the characters in pixels, as in a LOGFONT.
    void SetFont(std::wstring name, int height);
    const std::wstring& FontName() const { return fontName_; }
    int FontHeight() const { return fontHeight_; }

    WindowState GetWindowState() const;
    void SetWindowState(WindowState state);
    // The first showing centres the window on the desktop.
    void SetVisible(bool visible) override;
    // Asks the window to close: onClose runs, then the window is destroyed,
    // which ends the program when it is the main window.
    void Close();

    NotifyHandler onCreate;
    NotifyHandler onPaint;
    NotifyHandler onClose;

protected:
    // Runs onCreate under the application's guard: a failure is reported and
    // the window is made all the same.
    void DoCreate();
    void PaintWindow(HDC dc, const RECT& client) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ConstrainSize(int& width, int& height) const override;

private:
    std::wstring caption_;
    int minWidth_ = 0;
    int minHeight_ = 0;
    std::wstring fontName_;
    int fontHeight_ = 0;
    GdiFont font_;
    bool shownOnce_ = false;
};
