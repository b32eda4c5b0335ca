/*
 * Ties a window handle to a control object and turns its messages into painting, layout and mouse
 * events. WindowProc finds the object through the window's user data and passes messages to
 * HandleMessage, which derived classes can override. Graphic children have no window: they are
 * drawn, hit-tested and given tooltips here, from the one list children_, whose order decides what
 * lies on top. Size changes come back through WM_WINDOWPOSCHANGED, which stores the bounds and
 * lays the children out again. The pointers captured_, hovered_ and clicked_ refer to controls and
 * must be cleared before a control goes away.
 */
#include "components/win_control.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "components/gdi_color.h"
#include "gdi_scope.h"
#include "components/mouse.h"
#include "components/platform_error.h"
#include "components/popup_menu.h"

namespace {

const wchar_t kClassName[] = L"TesmeraControl";

// Runs for each new control but registers once. After a failure the flag stays false, so the next
// control tries again.
void RegisterControlClass(WNDPROC procedure) {
    static bool registered = false;
    if (registered) return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    registered = RegisterClassExW(&windowClass) != 0;
}

// Mouse points arrive in this window's client area; subtracting the origin makes them local to the
// target. With a child at 30,10 the point 35,12 becomes 5,2. The control itself needs no shift, as
// its own Left and Top are not measured in its client area.
POINT Origin(const Control* target, const Control* self) {
    if (target == self) return {0, 0};
    return {target->Left(), target->Top()};
}

}  // namespace

WinControl::WinControl(WinControl* parent, DWORD style, DWORD exStyle) : Control(parent) {
    RegisterControlClass(&WinControl::WindowProc);
    HWND parentWindow = parent != nullptr ? parent->Handle() : nullptr;
    if (parentWindow != nullptr) style |= WS_CHILD;
    // Messages sent during this call already reach HandleMessage, but in the WinControl version:
    // the derived part of the object does not exist yet.
    CreateWindowExW(exStyle, kClassName, L"", style, 0, 0, 0, 0, parentWindow, nullptr, GetModuleHandleW(nullptr),
                    this);
    // The handle comes from WindowProc, not from the return value: WM_NCCREATE sets it, and
    // WM_NCDESTROY clears it again if creation fails later on.
    if (hwnd_ == nullptr) throw PlatformError(L"Impossible de créer une fenêtre.");
    StoreVisible((style & WS_VISIBLE) != 0);
}

WinControl::~WinControl() {
    // The handle is already null when the window went first, for instance together with its
    // parent's window.
    if (hwnd_ != nullptr) {
        // The derived parts are gone: let the window die without calling back.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        if (tooltip_ != nullptr) DestroyWindow(tooltip_);
        DestroyWindow(hwnd_);
        // With the user data cleared, WM_NCDESTROY no longer reaches this object, so the handle is
        // reset by hand.
        hwnd_ = nullptr;
    }
}

LRESULT CALLBACK WinControl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<WinControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // The first message that carries the object's address. Storing both links here lets the rest
    // of the creation messages find the object.
    if (message == WM_NCCREATE) {
        self = static_cast<WinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->hwnd_ = hwnd;
    }
    // Covers messages that come before WM_NCCREATE and those sent after the destructor has cut the
    // link.
    if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        self->tooltip_ = nullptr;  // an owned window, gone with its owner
        self->captured_ = self->hovered_ = self->clicked_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT WinControl::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT WinControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Decoded for every message but used only by the mouse cases. The macros keep the sign: during
    // capture the pointer can be left of or above the window, which gives negative coordinates.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        // Reports the background as erased, because PaintTo covers it; erasing first would
        // flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd_, &paint);
            PaintTo(dc, paint.rcPaint);
            EndPaint(hwnd_, &paint);
            return 0;
        }
        // The caller supplies the device context in wParam and there is no update rectangle, so
        // the whole client area is drawn.
        case WM_PRINTCLIENT: {
            RECT client;
            GetClientRect(hwnd_, &client);
            PaintTo(reinterpret_cast<HDC>(wParam), client);
            return 0;
        }
        // GetWindowRect gives screen coordinates, while a child's bounds are kept relative to its
        // parent's client area. The rectangle is mapped as two points. The default handling must
        // still run, since it is what sends WM_SIZE and WM_MOVE.
        case WM_WINDOWPOSCHANGED: {
            RECT window;
            GetWindowRect(hwnd_, &window);
            if (Parent() != nullptr && Parent()->Handle() != nullptr) {
                MapWindowPoints(HWND_DESKTOP, Parent()->Handle(), reinterpret_cast<POINT*>(&window), 2);
            }
            RECT old = StoreBounds(window);
            // A pure move keeps the size, and with it the layout and the pixels.
            if (old.right - old.left != window.right - window.left ||
                old.bottom - old.top != window.bottom - window.top) {
                Realign();
                // What is drawn along the edges (a bevel, a frame) moves with them:
                // the old pixels are stale, not just the uncovered strip.
                InvalidateRect(hwnd_, nullptr, FALSE);
            }
            return DefaultHandling(message, wParam, lParam);
        }
        case WM_MOUSEMOVE: OnMouseMoveMessage(point); return 0;
        case WM_MOUSELEAVE:
            // Leave tracking ends once it has fired; clearing the flag lets the next mouse move
            // ask for it again.
            trackingLeave_ = false;
            SetHovered(nullptr);
            return 0;
        case WM_LBUTTONDOWN: OnButtonDown(MouseButton::Left, point, false); return 0;
        case WM_RBUTTONDOWN: OnButtonDown(MouseButton::Right, point, false); return 0;
        case WM_MBUTTONDOWN: OnButtonDown(MouseButton::Middle, point, false); return 0;
        case WM_LBUTTONDBLCLK: OnButtonDown(MouseButton::Left, point, true); return 0;
        case WM_RBUTTONDBLCLK: OnButtonDown(MouseButton::Right, point, true); return 0;
        case WM_MBUTTONDBLCLK: OnButtonDown(MouseButton::Middle, point, true); return 0;
        case WM_LBUTTONUP: OnButtonUp(MouseButton::Left, point, wParam); return 0;
        case WM_RBUTTONUP: OnButtonUp(MouseButton::Right, point, wParam); return 0;
        case WM_MBUTTONUP: OnButtonUp(MouseButton::Middle, point, wParam); return 0;
        case WM_CAPTURECHANGED:
            // lParam is the window that gains the capture. If it is this one, as when a second
            // button goes down, the target is kept; ReleaseCapture passes null and so clears it.
            if (reinterpret_cast<HWND>(lParam) != hwnd_) captured_ = nullptr;
            return 0;
        case WM_SETCURSOR:
            // Only the client area of this very window is handled. Messages passed up from child
            // windows, and those for borders, go to the default handling.
            if (reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT) {
                POINT pointer = Mouse::Instance().CursorPos();
                ScreenToClient(hwnd_, &pointer);
                Control* target = captured_ != nullptr ? captured_ : Target(ControlAt(pointer));
                ::SetCursor(CursorHandle(target->GetCursor()));
                return TRUE;
            }
            break;
        default: break;
    }
    return DefaultHandling(message, wParam, lParam);
}

// The target is taken afresh from the point on every press, so a second button pressed over
// another child moves the capture there. A double click clears clicked_, so the release that
// follows raises no Click after the DblClick.
void WinControl::OnButtonDown(MouseButton button, POINT point, bool doubleClick) {
    Control* target = Target(ControlAt(point));
    captured_ = target;
    SetCapture(hwnd_);
    if (button == MouseButton::Left) clicked_ = doubleClick ? nullptr : target;
    POINT origin = Origin(target, this);
    if (doubleClick && button == MouseButton::Left) target->DblClick();
    target->MouseDown(button, point.x - origin.x, point.y - origin.y);
}

void WinControl::OnButtonUp(MouseButton button, POINT point, WPARAM keys) {
    Control* target = captured_ != nullptr ? captured_ : Target(ControlAt(point));
    // keys holds the buttons still down after this release. If left and right are held and right
    // goes up, MK_LBUTTON remains and the capture stays until the left one follows.
    if ((keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        captured_ = nullptr;
        if (GetCapture() == hwnd_) ReleaseCapture();
    }
    POINT origin = Origin(target, this);
    POINT local{point.x - origin.x, point.y - origin.y};
    // Right and bottom edges are outside: in a child 20 wide, 19 is inside and 20 is not.
    bool inside = local.x >= 0 && local.y >= 0 && local.x < target->Width() && local.y < target->Height();
    // A click needs the left press and release on the same control, with the pointer back inside
    // it. clicked_ is compared here before the next line clears it, and Click comes before
    // MouseUp.
    bool click = button == MouseButton::Left && clicked_ == target && inside;
    if (button == MouseButton::Left) clicked_ = nullptr;
    if (click) target->Click();
    target->MouseUp(button, local.x, local.y);
    if (button == MouseButton::Right && inside && target->GetPopupMenu() != nullptr && hwnd_ != nullptr) {
        POINT screen = Mouse::Instance().CursorPos();
        target->GetPopupMenu()->Popup(hwnd_, screen.x, screen.y);
    }
}

// Hovering follows the child under the pointer even during a capture, whereas MouseMove goes to
// the captured control. Over bare background the child is null, so nothing is hovered and the
// control itself gets the move.
void WinControl::OnMouseMoveMessage(POINT point) {
    Control* child = ControlAt(point);
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd_, 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
    }
    SetHovered(child);
    Control* target = captured_ != nullptr ? captured_ : Target(child);
    POINT origin = Origin(target, this);
    target->MouseMove(point.x - origin.x, point.y - origin.y);
}

void WinControl::SetHovered(Control* control) {
    if (control == hovered_) return;
    Control* left = hovered_;
    // Updated before the events, so a handler that asks Hovered() sees the new state. Exit is
    // raised before enter.
    hovered_ = control;
    if (left != nullptr) left->MouseExit();
    if (control != nullptr) control->MouseEnter();
}

Control* WinControl::ControlAt(POINT point) const {
    // Walks backwards because later children are painted over earlier ones. Windowed children are
    // skipped: the system sends them their own mouse messages.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Control* child = *it;
        if (child->Windowed() || !child->Visible()) continue;
        RECT bounds = child->BoundsRect();
        if (PtInRect(&bounds, point)) return child;
    }
    return nullptr;
}

void WinControl::PaintWindow(HDC dc, const RECT& client) {
    const GdiBrush brush(CreateSolidBrush(ColorToRGB(color_)));
    FillRect(dc, &client, brush.get());
}

void WinControl::PaintTo(HDC target, const RECT& area) {
    RECT client;
    GetClientRect(hwnd_, &client);
    // An empty client area has nothing to draw and would give a bitmap of no size.
    if (client.right <= 0 || client.bottom <= 0) return;
    // Drawn off screen first, so the title bar does not flicker.
    const MemoryDc buffer = CompatibleDc(target);
    const GdiBitmap pixels(buffer.get() != nullptr ? CreateCompatibleBitmap(target, client.right, client.bottom)
                                                   : nullptr);
    HDC dc = target;
    // Declared after the bitmap, so the selection ends before the bitmap is destroyed. Without a
    // bitmap it stays empty and drawing goes straight to the target.
    SelectedObject selected;
    if (pixels.get() != nullptr) {
        selected = SelectedObject(buffer.get(), pixels.get());
        dc = buffer.get();
    }
    PaintWindow(dc, client);
    if (hwnd_ != nullptr) {
        for (Control* child : children_) {
            if (child->Windowed() || !child->Visible()) continue;
            RECT bounds = child->BoundsRect();
            RECT overlap;
            if (!IntersectRect(&overlap, &bounds, &area)) continue;
            // Saving and restoring undoes the shifted origin and the clipping for the next child.
            // The origin is set before the clip, since the clip rectangle is in the shifted
            // coordinates: each child paints from 0,0 and cannot draw beyond its own size.
            int saved = SaveDC(dc);
            SetViewportOrgEx(dc, bounds.left, bounds.top, nullptr);
            IntersectClipRect(dc, 0, 0, child->Width(), child->Height());
            child->Paint(dc);
            RestoreDC(dc, saved);
        }
    }
    if (pixels.get() != nullptr)
        BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, buffer.get(), area.left,
               area.top, SRCCOPY);
}

void WinControl::SetBounds(int left, int top, int width, int height) {
    // The constraint comes first, then negative sizes become 0. With a window the bounds are not
    // stored here: SetWindowPos sends WM_WINDOWPOSCHANGED before it returns, and that handler
    // stores them.
    ConstrainSize(width, height);
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (hwnd_ != nullptr) {
        SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        StoreBounds(RECT{left, top, left + width, top + height});
    }
    ParentRealign();
}

void WinControl::SetVisible(bool visible) {
    // Stored before the parent is asked to realign, because Realign skips hidden children.
    // SW_SHOWNA shows the window without activating it.
    StoreVisible(visible);
    if (hwnd_ != nullptr) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
    ParentRealign();
}

void WinControl::Invalidate() {
    if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, FALSE);
}

void WinControl::SetColor(Color color) {
    color_ = color;
    Invalidate();
}

RECT WinControl::AlignRect() const {
    RECT client{0, 0, 0, 0};
    if (hwnd_ != nullptr) GetClientRect(hwnd_, &client);
    return client;
}

void WinControl::Realign() {
    // Placing a windowed child makes it ask its parent to realign; the flag stops that request
    // from starting a second layout inside this one.
    if (aligning_ || hwnd_ == nullptr) return;
    aligning_ = true;
    RECT room = AlignRect();
    // Each pass takes its share from the room left by the passes before. In 200 x 100, a top child
    // 20 high gets 0,0 200 x 20, a left child 50 wide gets 0,20 50 x 80, and a client child the
    // remaining 50,20 150 x 80.
    const Align order[] = {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client};
    for (Align pass : order) {
        for (Control* child : children_) {
            if (child->GetAlign() != pass || !child->Visible()) continue;
            // Once the children have used up more than there is, the room counts as 0 instead of
            // negative.
            int roomWidth = std::max(0L, room.right - room.left);
            int roomHeight = std::max(0L, room.bottom - room.top);
            switch (pass) {
                case Align::Top:
                    child->SetBounds(room.left, room.top, roomWidth, child->Height());
                    // Height is read again after SetBounds, as the child may have constrained the
                    // size it was given.
                    room.top += child->Height();
                    break;
                case Align::Bottom:
                    child->SetBounds(room.left, room.bottom - child->Height(), roomWidth, child->Height());
                    room.bottom -= child->Height();
                    break;
                case Align::Left:
                    child->SetBounds(room.left, room.top, child->Width(), roomHeight);
                    room.left += child->Width();
                    break;
                case Align::Right:
                    child->SetBounds(room.right - child->Width(), room.top, child->Width(), roomHeight);
                    room.right -= child->Width();
                    break;
                // The room does not shrink here, so several client children get the same
                // rectangle.
                case Align::Client: child->SetBounds(room.left, room.top, roomWidth, roomHeight); break;
                case Align::None: break;
            }
        }
    }
    aligning_ = false;
}

void WinControl::AddChild(Control* child) { children_.push_back(child); }

// Drops every reference to the child, including its tooltip entry, so no later mouse message or
// layout reaches it through this window.
void WinControl::RemoveChild(Control* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    if (captured_ == child) captured_ = nullptr;
    if (hovered_ == child) hovered_ = nullptr;
    if (clicked_ == child) clicked_ = nullptr;
    if (tooltip_ != nullptr) {
        TTTOOLINFOW tool{};
        // The structure size without its last reserved field, which older common controls also
        // accept.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = hwnd_;
        tool.uId = reinterpret_cast<UINT_PTR>(child);
        SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void WinControl::ChildBoundsChanged(Control* child, const RECT& old) {
    // A windowed child is moved and repainted by the system. For a graphic one both the place it
    // left and the place it now takes must be redrawn, and its tooltip area has to follow.
    if (child->Windowed() || hwnd_ == nullptr) return;
    InvalidateRect(hwnd_, &old, FALSE);
    RECT now = child->BoundsRect();
    InvalidateRect(hwnd_, &now, FALSE);
    UpdateHintTool(child);
}

void WinControl::UpdateHintTool(Control* child) {
    if (hwnd_ == nullptr) return;
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(child);
    // The entry is removed and added again, so a changed text or position needs no separate path.
    // A child without a hint stops after the removal, and the tooltip window is first made when
    // some child needs it.
    if (tooltip_ != nullptr) SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!child->ShowHint() || child->Hint().empty()) return;
    if (tooltip_ == nullptr) {
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        if (tooltip_ == nullptr) return;
    }
    // Lets the tooltip watch this window's mouse messages itself, so none are relayed by hand.
    tool.uFlags = TTF_SUBCLASS;
    // A hidden child keeps its entry, but with an empty rectangle that the pointer can never be
    // in.
    tool.rect = child->Visible() ? child->BoundsRect() : RECT{0, 0, 0, 0};
    tool.lpszText = const_cast<wchar_t*>(child->Hint().c_str());
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
