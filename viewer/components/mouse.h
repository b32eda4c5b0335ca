#pragma once
// The pointer's position on the screen, as the window reads it while it is
// dragged. Tests give it a source of their own, so they drive drags by
// messages without moving the real pointer, which every other program on
// the same display would feel.
#include <windows.h>

#include <functional>

class Mouse {
public:
    static Mouse& Instance();

    POINT CursorPos() const;
    // An empty source restores the system's pointer.
    void SetCursorPosSource(std::function<POINT()> source) { source_ = std::move(source); }

private:
    Mouse() = default;
    std::function<POINT()> source_;
};
