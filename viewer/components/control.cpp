/*
 * Keeps the state of a control and reports each change that matters to its parent, which does the
 * repainting, layout and hint handling. Setters store the new state first and then call the
 * parent, so the parent sees the new values when it looks back. The event methods run the handler,
 * if one is set, under the application's guard. Without a parent the setters only store.
 */
#include "components/control.h"

#include "components/application.h"
#include "components/win_control.h"

HCURSOR CursorHandle(Cursor cursor) {
    switch (cursor) {
        case Cursor::SizeNS: return LoadCursor(nullptr, IDC_SIZENS);
        case Cursor::SizeWE: return LoadCursor(nullptr, IDC_SIZEWE);
        case Cursor::SizeNWSE: return LoadCursor(nullptr, IDC_SIZENWSE);
        case Cursor::Default: break;
    }
    return LoadCursor(nullptr, IDC_ARROW);
}

// AddChild runs while only the Control part of the object exists, so a virtual call on the child
// from there would reach Control's own version.
Control::Control(WinControl* parent) : parent_(parent) {
    if (parent_ != nullptr) parent_->AddChild(this);
}

Control::~Control() {
    if (parent_ != nullptr) parent_->RemoveChild(this);
}

// Hands back the former bounds because the caller still needs them, after the overwrite, to tell
// the parent which area was left.
RECT Control::StoreBounds(const RECT& bounds) {
    RECT old = bounds_;
    bounds_ = bounds;
    return old;
}

// Asks for a new layout only when this control takes part in it. While the parent is already
// aligning nothing is asked, so bounds set during a layout do not start another one.
void Control::ParentRealign() {
    if (parent_ != nullptr && align_ != Align::None && !parent_->Aligning()) parent_->Realign();
}

// Negative sizes become zero before the comparison, so a width of -5 on a control already 0 wide,
// otherwise unchanged, counts as no change and tells nobody.
void Control::SetBounds(int left, int top, int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    RECT bounds{left, top, left + width, top + height};
    if (EqualRect(&bounds, &bounds_)) return;
    RECT old = StoreBounds(bounds);
    if (parent_ != nullptr) parent_->ChildBoundsChanged(this, old);
    ParentRealign();
}

void Control::SetAlign(Align align) {
    align_ = align;
    ParentRealign();
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // The bounds stay the same here, so the current ones are passed as the old ones.
    if (parent_ != nullptr) parent_->ChildBoundsChanged(this, bounds_);
    ParentRealign();
}

void Control::SetCursor(Cursor cursor) {
    cursor_ = cursor;
    // The leading :: selects the Windows function; without it the name would find this member.
    if (parent_ != nullptr && parent_->Hovered() == this) ::SetCursor(CursorHandle(cursor));
}

void Control::SetHint(std::wstring hint, bool show) {
    hint_ = std::move(hint);
    showHint_ = show;
    if (parent_ != nullptr) parent_->UpdateHintTool(this);
}

void Control::Invalidate() {
    // bounds_ is already in the parent's client coordinates, as InvalidateRect expects.
    if (parent_ != nullptr && parent_->Handle() != nullptr) InvalidateRect(parent_->Handle(), &bounds_, FALSE);
}

void Control::Click() {
    if (onClick) Application::Instance().Guard(onClick);
}

void Control::DblClick() {
    if (onDblClick) Application::Instance().Guard(onDblClick);
}

void Control::MouseDown(MouseButton button, int x, int y) {
    // The lambda binds the arguments, so Guard receives a callable without parameters, as it does
    // for the plain notifications.
    if (onMouseDown) Application::Instance().Guard([&] { onMouseDown(button, x, y); });
}

void Control::MouseMove(int x, int y) {
    if (onMouseMove) Application::Instance().Guard([&] { onMouseMove(x, y); });
}

void Control::MouseUp(MouseButton button, int x, int y) {
    if (onMouseUp) Application::Instance().Guard([&] { onMouseUp(button, x, y); });
}

void Control::MouseEnter() {
    if (onMouseEnter) Application::Instance().Guard(onMouseEnter);
}

void Control::MouseExit() {
    if (onMouseExit) Application::Instance().Guard(onMouseExit);
}
