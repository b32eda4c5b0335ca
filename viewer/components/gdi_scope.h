// Scopes over GDI handles: a brush, pen, font or bitmap is deleted, a device
// context given back and a selection undone whatever path leaves the block.
// They hold no more than what they give back; none copies, and those an
// owner keeps as members move.
#pragma once

#include <windows.h>

// A GDI handle, given back by Deleter at the end of the scope unless handed
// on with release().
template <typename Handle, typename Deleter>
class GdiHandle {
public:
    GdiHandle() = default;
    explicit GdiHandle(Handle handle) : handle_(handle) {}
    ~GdiHandle() { reset(); }
    GdiHandle(GdiHandle&& other) noexcept : handle_(other.release()) {}
    GdiHandle& operator=(GdiHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    GdiHandle(const GdiHandle&) = delete;
    GdiHandle& operator=(const GdiHandle&) = delete;

    Handle get() const { return handle_; }
    Handle release() {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }
    void reset(Handle handle = nullptr) {
        if (handle_ != nullptr) Deleter()(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

// Objects made by one of the Create calls.
using GdiBrush = GdiHandle<HBRUSH, GdiObjectDeleter>;
using GdiPen = GdiHandle<HPEN, GdiObjectDeleter>;
using GdiFont = GdiHandle<HFONT, GdiObjectDeleter>;
using GdiBitmap = GdiHandle<HBITMAP, GdiObjectDeleter>;

// A memory device context, from CreateCompatibleDC to DeleteDC.
using MemoryDc = GdiHandle<HDC, MemoryDcDeleter>;
// One compatible with `dc` (with the screen for none).
inline MemoryDc CompatibleDc(HDC dc) { return MemoryDc(CreateCompatibleDC(dc)); }

// A window's device context (the screen's for no window), from GetDC to
// ReleaseDC. Adopt takes one already got, so that it is given back at the
// end of the scope unless handed on with release().
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    static WindowDc Adopt(HWND window, HDC dc) { return WindowDc(window, dc); }
    ~WindowDc() {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }
    HDC release() {
        HDC dc = dc_;
        dc_ = nullptr;
        return dc;
    }

private:
    WindowDc(HWND window, HDC dc) : window_(window), dc_(dc) {}

    HWND window_;
    HDC dc_;
};

// An object selected into a device context; the one it replaced is selected
// back at the end of the scope. Declared after the object it selects, so the
// selection is undone before the object goes.
class SelectedObject {
public:
    SelectedObject() = default;
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc != nullptr ? SelectObject(dc, object) : nullptr) {}
    ~SelectedObject() { reset(); }
    SelectedObject(SelectedObject&& other) noexcept : dc_(other.dc_), previous_(other.previous_) {
        other.previous_ = nullptr;
    }
    SelectedObject& operator=(SelectedObject&& other) noexcept {
        if (this != &other) {
            reset();
            dc_ = other.dc_;
            previous_ = other.previous_;
            other.previous_ = nullptr;
        }
        return *this;
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

    void reset() {
        if (previous_ != nullptr) SelectObject(dc_, previous_);
        previous_ = nullptr;
    }

private:
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};
