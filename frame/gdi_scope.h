// Scopes over GDI handles: a brush, pen, font or bitmap is deleted, a device
// context given back and a selection undone whatever path leaves the block.
// They are Scopes (scope.h): they hold no more than what they give back, none
// copies, and those an owner keeps as members move.
#pragma once

#include <windows.h>

#include "scope.h"

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

// A GDI handle, given back by Deleter at the end of the scope unless handed
// on with release().
template <typename Handle, typename Deleter>
using GdiHandle = Scope<Handle, Deleter>;

// Objects made by one of the Create calls.
using GdiBrush = GdiHandle<HBRUSH, GdiObjectDeleter>;
using GdiPen = GdiHandle<HPEN, GdiObjectDeleter>;
using GdiFont = GdiHandle<HFONT, GdiObjectDeleter>;
using GdiBitmap = GdiHandle<HBITMAP, GdiObjectDeleter>;

// A memory device context, from CreateCompatibleDC to DeleteDC.
using MemoryDc = GdiHandle<HDC, MemoryDcDeleter>;
// One compatible with `dc` (with the screen for none).
inline MemoryDc CompatibleDc(HDC dc) { return MemoryDc(CreateCompatibleDC(dc)); }

// A window's device context and the window it came from (none: the screen).
struct WindowDcOf {
    HWND window;
    HDC dc;
    explicit operator bool() const { return dc != nullptr; }
};
struct WindowDcReleaser {
    void operator()(const WindowDcOf& got) const { ReleaseDC(got.window, got.dc); }
};

// A window's device context (the screen's for no window), from GetDC to
// ReleaseDC. Adopt takes one already got, so that it is given back at the
// end of the scope unless handed on with release().
class WindowDc : private Scope<WindowDcOf, WindowDcReleaser> {
public:
    explicit WindowDc(HWND window) : Scope({window, GetDC(window)}) {}
    static WindowDc Adopt(HWND window, HDC dc) { return WindowDc(window, dc); }

    HDC get() const { return Scope::get().dc; }
    HDC release() { return Scope::release().dc; }

private:
    WindowDc(HWND window, HDC dc) : Scope({window, dc}) {}
};

// An object selected into a device context and the one it replaced.
struct Selection {
    HDC dc;
    HGDIOBJ previous;
    explicit operator bool() const { return previous != nullptr; }
};
struct SelectionUndoer {
    void operator()(const Selection& selection) const { SelectObject(selection.dc, selection.previous); }
};

// An object selected into a device context; the one it replaced is selected
// back at the end of the scope. Declared after the object it selects, so the
// selection is undone before the object goes.
class SelectedObject : private Scope<Selection, SelectionUndoer> {
public:
    SelectedObject() = default;
    SelectedObject(HDC dc, HGDIOBJ object) : Scope({dc, dc != nullptr ? SelectObject(dc, object) : nullptr}) {}

    // Undoes the selection now.
    void reset() { Scope::reset(); }
};
