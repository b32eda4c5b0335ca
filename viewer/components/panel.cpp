/*
 * Draws a raised edge over the plain background and takes the same pixel off each side of the room
 * for aligned children, so they do not cover it.
 */
#include "components/panel.h"

Panel::Panel(WinControl* parent) : WinControl(parent, WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0) {}

RECT Panel::AlignRect() const {
    RECT room = WinControl::AlignRect();
    InflateRect(&room, -1, -1);
    return room;
}

void Panel::PaintWindow(HDC dc, const RECT& client) {
    WinControl::PaintWindow(dc, client);
    RECT edge = client;
    DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
}
