// Caption buttons, their hover glyphs, the double-clicks and the window menu.
#include "form1.h"

void TForm1::BarTitreDblClick() { Agrandir->Click(); }

void TForm1::IconeTitreDblClick() { Fermer->Click(); }

void TForm1::ReduireClick() { SetWindowState(WindowState::Minimized); }

void TForm1::AgrandirClick() {
    switch (GetWindowState()) {
        case WindowState::Maximized:
            SetWindowState(WindowState::Normal);
            Agrandir1->SetCaption(L"Agrandissement");
            break;
        case WindowState::Normal:
            SetWindowState(WindowState::Maximized);
            Agrandir1->SetCaption(L"Restauration");
            break;
        case WindowState::Minimized: break;
    }
}

void TForm1::FermerClick() { Close(); }

// Every hover change reads the glyph's file anew, so a skin edited while the
// program runs shows at the next hover.
void TForm1::ReduireMouseEnter() { Reduire->LoadGlyph(DossierAppli + "System\\Red_On.bmp"); }

void TForm1::ReduireMouseExit() { Reduire->LoadGlyph(DossierAppli + "System\\Red_OFF.bmp"); }

void TForm1::AgrandirMouseEnter() {
    bool maximised = GetWindowState() == WindowState::Maximized;
    Agrandir->LoadGlyph(DossierAppli + (maximised ? "System\\Agrand_On.bmp" : "System\\AgrandMAX_On.bmp"));
}

void TForm1::AgrandirMouseExit() {
    bool maximised = GetWindowState() == WindowState::Maximized;
    Agrandir->LoadGlyph(DossierAppli + (maximised ? "System\\Agrand_OFF.bmp" : "System\\AgrandMAX_OFF.bmp"));
}

void TForm1::FermerMouseEnter() { Fermer->LoadGlyph(DossierAppli + "System\\Quit_ON.bmp"); }

void TForm1::FermerMouseExit() { Fermer->LoadGlyph(DossierAppli + "System\\Quit_OFF.bmp"); }

void TForm1::IconeTitreClick() {
    WinIcoTitre.Popup(Handle(), Left() + BarTitre->Left(), Top() + BarTitre->Top() + BarTitre->Height());
}

void TForm1::Rduire1Click() { Reduire->Click(); }

void TForm1::Agrandir1Click() { Agrandir->Click(); }

void TForm1::Fermeture1Click() { Fermer->Click(); }

void TForm1::Aucentredubureau1Click() {
    SetLeft((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2);
    SetTop((GetSystemMetrics(SM_CYSCREEN) - Height()) / 2);
}

void TForm1::Aloriginedubureau1Click() {
    SetLeft(0);
    SetTop(0);
}

// Without SWP_NOACTIVATE the activation that comes with the call would bring
// the window straight back in front on some systems.
void TForm1::Mettreenarrireplan1Click() {
    SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm1::Mettreenpremierplan1Click() { SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }
