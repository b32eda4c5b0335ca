// Moving the window by its title bar and sizing it by its edge bands. The
// pointer is read on the screen for every change, and each change is its
// own move or resize of the window; the minimum size holds the size and
// leaves the position as set.
#include "components/mouse.h"
#include "form1.h"

namespace {

POINT PointerPosition() { return Mouse::Instance().CursorPos(); }

// The part of the bottom band, from its right end, that sizes both ways.
constexpr int kCornerZone = 15;

}  // namespace

void TForm1::NotePress(int x, int y) {
    ClicX = x;
    ClicY = y;
    EnDeplacement = true;
}

void TForm1::BarTitreMouseDown(MouseButton, int x, int y) { NotePress(x, y); }

void TForm1::BarTitreMouseMove(int, int) {
    if (!EnDeplacement || GetWindowState() != WindowState::Normal) return;
    SetLeft(PointerPosition().x - ClicX);
    SetTop(PointerPosition().y - ClicY);
}

void TForm1::BarTitreMouseUp(MouseButton, int, int) { EnDeplacement = false; }

void TForm1::Shape1MouseDown(MouseButton, int x, int y) {
    NotePress(x, y);
    PosDepart = Left();
    TailleDepart = Width();
}

void TForm1::Shape1MouseMove(int, int) {
    if (!EnDeplacement || GetWindowState() == WindowState::Maximized) return;
    SetLeft(PointerPosition().x + ClicX);
    SetWidth(PosDepart + TailleDepart - PointerPosition().x);
}

void TForm1::Shape1MouseUp(MouseButton, int, int) { EnDeplacement = false; }

void TForm1::Shape2MouseDown(MouseButton, int x, int y) {
    NotePress(x, y);
    CoinBas = ClicX >= Shape2->Width() - kCornerZone;
}

void TForm1::Shape2MouseMove(int x, int) {
    Shape2->SetCursor(x >= Shape2->Width() - kCornerZone ? Cursor::SizeNWSE : Cursor::SizeNS);
    if (!EnDeplacement || GetWindowState() == WindowState::Maximized) return;
    SetHeight(PointerPosition().y + ClicY - Top());
    if (CoinBas) SetWidth(PointerPosition().x - Left());
}

void TForm1::Shape2MouseUp(MouseButton, int, int) { EnDeplacement = false; }

void TForm1::Shape3MouseDown(MouseButton, int x, int y) { NotePress(x, y); }

void TForm1::Shape3MouseMove(int, int) {
    if (!EnDeplacement || GetWindowState() == WindowState::Maximized) return;
    SetWidth(PointerPosition().x + ClicX - Left());
}

void TForm1::Shape3MouseUp(MouseButton, int, int) { EnDeplacement = false; }

void TForm1::Shape4MouseDown(MouseButton, int x, int y) {
    NotePress(x, y);
    PosDepart = Top();
    TailleDepart = Height();
}

void TForm1::Shape4MouseMove(int, int) {
    if (!EnDeplacement || GetWindowState() == WindowState::Maximized) return;
    SetTop(PointerPosition().y + ClicY);
    SetHeight(TailleDepart + PosDepart - PointerPosition().y);
}

void TForm1::Shape4MouseUp(MouseButton, int, int) { EnDeplacement = false; }
