#pragma once
// Controls of the window. A plain Control has no window of its own: its
// windowed parent paints it, finds it under the pointer and hands it the
// mouse (a "graphic" control). WinControl, in win_control.h, owns a window.
#include <windows.h>

#include <functional>
#include <string>

class WinControl;
class PopupMenu;

enum class Align { None, Top, Bottom, Left, Right, Client };
enum class Cursor { Default, SizeNS, SizeWE, SizeNWSE };
enum class MouseButton { Left, Right, Middle };

using MouseHandler = std::function<void(MouseButton button, int x, int y)>;
using MoveHandler = std::function<void(int x, int y)>;
using NotifyHandler = std::function<void()>;

HCURSOR CursorHandle(Cursor cursor);

class Control {
public:
    explicit Control(WinControl* parent);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    WinControl* Parent() const { return parent_; }

    // Position in the parent's client area (on the screen for a top-level window).
    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.right - bounds_.left; }
    int Height() const { return bounds_.bottom - bounds_.top; }
    RECT BoundsRect() const { return bounds_; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    Align GetAlign() const { return align_; }
    void SetAlign(Align align);
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    Cursor GetCursor() const { return cursor_; }
    // Takes effect at once when the pointer is over the control.
    void SetCursor(Cursor cursor);
    const std::wstring& Hint() const { return hint_; }
    void SetHint(std::wstring hint, bool show);
    bool ShowHint() const { return showHint_; }
    PopupMenu* GetPopupMenu() const { return popupMenu_; }
    void SetPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }

    MouseHandler onMouseDown;
    MoveHandler onMouseMove;
    MouseHandler onMouseUp;
    NotifyHandler onClick;
    NotifyHandler onDblClick;
    NotifyHandler onMouseEnter;
    NotifyHandler onMouseExit;

    // Raise the events as the parent's mouse handling does; each handler runs
    // under the application's guard.
    void Click();
    void DblClick();
    void MouseDown(MouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(MouseButton button, int x, int y);
    void MouseEnter();
    void MouseExit();

    virtual void Invalidate();
    // Graphic controls draw here, the DC's origin at their top-left corner.
    virtual void Paint(HDC dc) {}
    virtual bool Windowed() const { return false; }

protected:
    // Records new bounds or visibility without moving anything.
    RECT StoreBounds(const RECT& bounds);
    void StoreVisible(bool visible) { visible_ = visible; }
    void ParentRealign();

private:
    WinControl* parent_;
    RECT bounds_{0, 0, 0, 0};
    Align align_ = Align::None;
    bool visible_ = true;
    Cursor cursor_ = Cursor::Default;
    std::wstring hint_;
    bool showHint_ = false;
    PopupMenu* popupMenu_ = nullptr;
};
