/*
 * Gives the pointer's position from the installed source, otherwise from the system.
 */
#include "components/mouse.h"

Mouse& Mouse::Instance() {
    static Mouse mouse;
    return mouse;
}

POINT Mouse::CursorPos() const {
    if (source_) return source_();
    POINT position{0, 0};
    GetCursorPos(&position);
    return position;
}
