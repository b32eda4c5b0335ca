// The paint step: the frame is rendered anew from the fields at every paint.
#include "degrade.h"
#include "form1.h"

void TForm1::FormPaint() {
    IconeTitre->Show();
    Rduire1->SetEnabled(true);
    Agrandir1->SetEnabled(true);
    Shape1->SetCursor(Cursor::SizeWE);
    Shape3->SetCursor(Cursor::SizeWE);
    Shape2->SetCursor(Cursor::SizeNS);
    Shape4->SetCursor(Cursor::SizeNS);

    Fermer->Show();
    Agrandir->Show();
    Reduire->Show();

    BarTitre->Picture().SetSize(BarTitre->Width(), BarTitre->Height());

    // With the band widths as they stand: a thickness changed below places
    // the buttons at the next paint, which the resized bands bring about.
    const int largeur = Width();
    const int bandes = Shape1->Width() + Shape3->Width();
    Agrandir->SetLeft(largeur - Fermer->Width() - Agrandir->Width() - bandes - 4);
    Reduire->SetLeft(largeur - Fermer->Width() - Agrandir->Width() - Reduire->Width() - bandes - 5);
    Fermer->SetLeft(largeur - Fermer->Width() - bandes - 2);

    Canvas& toile = BarTitre->GetCanvas();
    Degrade(RECT{0, 0, BarTitre->Width(), BarTitre->Height()}, toile, CouleurTitre1, CouleurTitre2);

    toile.SetBrushClear(true);
    toile.Font().bold = true;
    toile.Font().color = CouleurTexte;
    toile.Font().size = TaillePolice;
    toile.Font().name = NomPolice;
    toile.TextOut(27, BarTitre->Height() / 2 - toile.TextHeight(Caption()) / 2, Caption());

    if (TailleBordure < 1 || TailleBordure > 8) TailleBordure = 2;
    Shape1->SetWidth(TailleBordure);
    Shape3->SetWidth(TailleBordure);
    Shape2->SetHeight(TailleBordure);
    Shape4->SetHeight(TailleBordure);
    for (Shape* bande : {Shape1.get(), Shape2.get(), Shape3.get(), Shape4.get()}) {
        bande->SetBrushColor(CouleurBordure);
        bande->SetPenColor(CouleurBordure);
    }
}
