#include "components/canvas.h"

#include <cwchar>

#include "components/bitmap.h"
#include "components/gdi_color.h"
#include "gdi_scope.h"

Canvas::Canvas(Bitmap& target, std::function<void()> changed) : target_(target), changed_(std::move(changed)) {}

void Canvas::MoveTo(int x, int y) { penPosition_ = {x, y}; }

void Canvas::LineTo(int x, int y) {
    HDC dc = target_.Dc();
    if (dc != nullptr) {
        const GdiPen pen(CreatePen(PS_SOLID, 1, ColorToRGB(penColor_)));
        // Declared after the pen so that it is destroyed first: the pen must be out of the DC
        // before it is deleted.
        const SelectedObject selected(dc, pen.get());
        MoveToEx(dc, penPosition_.x, penPosition_.y, nullptr);
        ::LineTo(dc, x, y);
    }
    // The position moves even without a DC, so the next line starts where this one should have
    // ended.
    penPosition_ = {x, y};
    if (changed_) changed_();
}

HFONT Canvas::CreateFontHandle() const {
    LOGFONTW font{};
    // Converts points to pixels; the minus sign asks for character height without internal
    // leading. At 96 dpi, size 12 gives -16.
    font.lfHeight = -MulDiv(font_.size, GetDeviceCaps(WindowDc(nullptr).get(), LOGPIXELSY), 72);
    font.lfWeight = font_.bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    // A face name longer than the system allows is cut, never overrun.
    wcsncpy(font.lfFaceName, font_.name.c_str(), LF_FACESIZE - 1);
    font.lfFaceName[LF_FACESIZE - 1] = L'\0';
    return CreateFontIndirectW(&font);
}

int Canvas::TextHeight(const std::wstring& text) {
    HDC dc = target_.Dc();
    if (dc == nullptr) return 0;
    const GdiFont font(CreateFontHandle());
    const SelectedObject selected(dc, font.get());
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cy;
}

void Canvas::TextOut(int x, int y, const std::wstring& text) {
    HDC dc = target_.Dc();
    if (dc == nullptr) return;
    {
        const GdiFont font(CreateFontHandle());
        const SelectedObject selected(dc, font.get());
        // A clear brush leaves the background behind the letters untouched.
        int oldMode = SetBkMode(dc, brushClear_ ? TRANSPARENT : OPAQUE);
        COLORREF oldColor = SetTextColor(dc, ColorToRGB(font_.color));
        ::TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
        SetTextColor(dc, oldColor);
        SetBkMode(dc, oldMode);
    }
    // Called after the inner block, when the font is already out of the DC and deleted.
    if (changed_) changed_();
}
