#pragma once
// A control with a window of its own. It paints itself and then its graphic
// children in the order they were made (later ones on top), lays out its
// aligned children, and hands the mouse to the graphic child under the
// pointer: the press captures the mouse for that child until the release,
// and entering or leaving a child raises its enter and exit events.
#include <windows.h>

#include <vector>

#include "components/colours.h"
#include "components/control.h"

class WinControl : public Control {
public:
    // A child window of parent's window, or a top-level one without a parent.
    WinControl(WinControl* parent, DWORD style, DWORD exStyle);
    ~WinControl() override;

    HWND Handle() const { return hwnd_; }
    bool Windowed() const override { return true; }
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void Invalidate() override;

    Colour GetColour() const { return colour_; }
    void SetColour(Colour colour);

    // Lays out the aligned children in the order top, bottom, left, right, client.
    void Realign();
    // The topmost visible graphic child at a point of the client area.
    Control* ControlAt(POINT point) const;
    // The graphic child the pointer is over, or nullptr.
    Control* Hovered() const { return hovered_; }

protected:
    // The room the aligned children share.
    virtual RECT AlignRect() const;
    // Draws the control itself before its graphic children.
    virtual void PaintWindow(HDC dc, const RECT& client);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void ConstrainSize(int& width, int& height) const {}
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class Control;
    void AddChild(Control* child);
    void RemoveChild(Control* child);
    void ChildBoundsChanged(Control* child, const RECT& old);
    void UpdateHintTool(Control* child);
    bool Aligning() const { return aligning_; }

    void PaintTo(HDC target, const RECT& area);
    void OnButtonDown(MouseButton button, POINT point, bool doubleClick);
    void OnButtonUp(MouseButton button, POINT point, WPARAM keys);
    void OnMouseMoveMessage(POINT point);
    void SetHovered(Control* control);
    Control* Target(Control* child) { return child != nullptr ? child : this; }

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    Colour colour_ = clBtnFace;
    std::vector<Control*> children_;
    Control* captured_ = nullptr;
    Control* hovered_ = nullptr;
    Control* clicked_ = nullptr;
    bool aligning_ = false;
    bool trackingLeave_ = false;
    HWND tooltip_ = nullptr;
};
