#pragma once
// A panel: a child window with a raised bevel of one pixel, holding controls.
#include "components/win_control.h"

class Panel : public WinControl {
public:
    explicit Panel(WinControl* parent);

protected:
    RECT AlignRect() const override;
    void PaintWindow(HDC dc, const RECT& client) override;
};
