// Moving the window by its title bar and sizing it by its edge bands. The
// pointer is read on the screen for every change, and each change is its
// own move or resize of the window; the minimum size holds the size and
// leaves the position as set.
#include "components/mouse.h"
#include "form1.h"

namespace {

POINT Pointeur() { return Mouse::Instance().CursorPos(); }

// The part of the bottom band, from its right end, that sizes both ways.
constexpr int kCoin = 15;

}  // namespace

void TForm1::NoterClic(int x, int y) {
    ClicX = x;
    ClicY = y;
    EnDeplacement = true;
}

void TForm1::BarTitreMouseDown(MouseButton, int x, int y) { NoterClic(x, y); }

void TForm1::BarTitreMouseMove(int, int) {
    if (!EnDeplacement || GetWindowState() != WindowState::Normal) return;
    SetLeft(Pointeur().x - ClicX);
    SetTop(Pointeur().y - ClicY);
}

void TForm1::BarTitreMouseUp(MouseButton, int, int) { EnDeplacement = false; }

void TForm1::Shape1MouseDown(MouseButton, int x, int y) {
    NoterClic(x, y);
    PosDepart = Left();
    TailleDepart = Width();
}

void TForm1::Shape1MouseMove(int, int) {
    if (!EnDeplacement || GetWindowState() == WindowState::Maximized) return;
    SetLeft(Pointeur().x + ClicX);
    SetWidth(PosDepart + TailleDepart - Pointeur().x);
}

void TForm1::Shape1MouseUp(MouseButton, int, int) { EnDeplacement = false; }

void TForm1::Shape2MouseDown(MouseButton, int x, int y) {
    NoterClic(x, y);
    CoinBas = ClicX >= Shape2->Width() - kCoin;
}

void TForm1::Shape2MouseMove(int x, int) {
    Shape2->SetCursor(x >= Shape2->Width() - kCoin ? Cursor::SizeNWSE : Cursor::SizeNS);
    if (!EnDeplacement || GetWindowState() == WindowState::Maximized) return;
    SetHeight(Pointeur().y + ClicY - Top());
    if (CoinBas) SetWidth(Pointeur().x - Left());
}

void TForm1::Shape2MouseUp(MouseButton, int, int) { EnDeplacement = false; }

void TForm1::Shape3MouseDown(MouseButton, int x, int y) { NoterClic(x, y); }

void TForm1::Shape3MouseMove(int, int) {
    if (!EnDeplacement || GetWindowState() == WindowState::Maximized) return;
    SetWidth(Pointeur().x + ClicX - Left());
}

void TForm1::Shape3MouseUp(MouseButton, int, int) { EnDeplacement = false; }

void TForm1::Shape4MouseDown(MouseButton, int x, int y) {
    NoterClic(x, y);
    PosDepart = Top();
    TailleDepart = Height();
}

void TForm1::Shape4MouseMove(int, int) {
    if (!EnDeplacement || GetWindowState() == WindowState::Maximized) return;
    SetTop(Pointeur().y + ClicY);
    SetHeight(TailleDepart + PosDepart - Pointeur().y);
}

void TForm1::Shape4MouseUp(MouseButton, int, int) { EnDeplacement = false; }
