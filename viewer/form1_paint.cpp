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
    const int width = Width();
    const int bands = Shape1->Width() + Shape3->Width();
    Agrandir->SetLeft(width - Fermer->Width() - Agrandir->Width() - bands - 4);
    Reduire->SetLeft(width - Fermer->Width() - Agrandir->Width() - Reduire->Width() - bands - 5);
    Fermer->SetLeft(width - Fermer->Width() - bands - 2);

    Canvas& canvas = BarTitre->GetCanvas();
    Degrade(RECT{0, 0, BarTitre->Width(), BarTitre->Height()}, canvas, CouleurTitre1, CouleurTitre2);

    canvas.SetBrushClear(true);
    canvas.Font().bold = true;
    canvas.Font().colour = CouleurTexte;
    canvas.Font().size = TaillePolice;
    canvas.Font().name = NomPolice;
    canvas.TextOut(27, BarTitre->Height() / 2 - canvas.TextHeight(Caption()) / 2, Caption());

    if (TailleBordure < 1 || TailleBordure > 8) TailleBordure = 2;
    Shape1->SetWidth(TailleBordure);
    Shape3->SetWidth(TailleBordure);
    Shape2->SetHeight(TailleBordure);
    Shape4->SetHeight(TailleBordure);
    for (Shape* band : {Shape1.get(), Shape2.get(), Shape3.get(), Shape4.get()}) {
        band->SetBrushColour(CouleurBordure);
        band->SetPenColour(CouleurBordure);
    }
}
