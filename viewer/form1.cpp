#include "form1.h"

#include "gdi_scope.h"

namespace {

// Serves both as the image list's transparent colour and as the fill of the face put into it; the
// two must stay equal or the face would show as a solid square.
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// The face every caption button shows under its glyph: see-through
// everywhere, so the skin's glyph alone shows over the title band.
Bitmap TransparentFace(int width, int height) {
    // The bitmap needs its size before its DC is filled. FillRect leaves out the right and bottom
    // edges, so a rectangle of 0, 0, width, height covers exactly the whole face.
    Bitmap face;
    face.SetSize(width, height);
    const GdiBrush brush(CreateSolidBrush(kMagenta));
    RECT whole{0, 0, width, height};
    FillRect(face.Dc(), &whole, brush.get());
    return face;
}

}  // namespace

// ConnectHandlers dereferences the components and menu items, so they must exist by then, and
// DoCreate comes last so that onCreate is already set.
TForm1::TForm1() : LMDImageList1(32, 32, kMagenta) {
    CreateComponents();
    ConnectHandlers();
    DoCreate();
}

// The window as designed: 688 x 438, four edge bands of 2 around a panel
// that holds the title bar, its icon and buttons, and the page.
void TForm1::CreateComponents() {
    SetCaption(L"Form1");  // replaced by the create step
    SetClientSize(688, 438);
    SetMinSize(250, 34);
    SetColour(clBtnFace);
    SetFont(L"Tahoma", -11);  // 8 points
    LMDImageList1.Add(TransparentFace(32, 32));

    Shape4 = std::make_unique<Shape>(this);
    Shape4->SetBounds(0, 0, 688, 2);
    Shape4->SetAlign(Align::Top);
    Shape4->SetCursor(Cursor::SizeNS);
    Shape2 = std::make_unique<Shape>(this);
    Shape2->SetBounds(0, 436, 688, 2);
    Shape2->SetAlign(Align::Bottom);
    Shape2->SetCursor(Cursor::SizeNS);
    Shape1 = std::make_unique<Shape>(this);
    Shape1->SetBounds(0, 2, 2, 434);
    Shape1->SetAlign(Align::Left);
    Shape1->SetCursor(Cursor::SizeWE);
    Shape3 = std::make_unique<Shape>(this);
    Shape3->SetBounds(686, 2, 2, 434);
    Shape3->SetAlign(Align::Right);
    Shape3->SetCursor(Cursor::SizeWE);

    Panel1 = std::make_unique<Panel>(this);
    Panel1->SetAlign(Align::Client);

    BarTitre = std::make_unique<Image>(Panel1.get());
    BarTitre->SetBounds(1, 1, 682, 26);
    BarTitre->SetAlign(Align::Top);
    IconeTitre = std::make_unique<Image>(Panel1.get());
    IconeTitre->SetBounds(4, 3, 22, 22);
    IconeTitre->SetStretch(true);
    IconeTitre->SetTransparent(true);
    IconeTitre->SetPopupMenu(&WinIcoTitre);
    Reduire = std::make_unique<ImageButton>(Panel1.get(), &LMDImageList1);
    Reduire->SetBounds(607, 2, 24, 24);
    Reduire->SetHint(L"Réduire", true);
    Agrandir = std::make_unique<ImageButton>(Panel1.get(), &LMDImageList1);
    Agrandir->SetBounds(632, 2, 24, 24);
    Agrandir->SetHint(L"Agrandir", true);
    Fermer = std::make_unique<ImageButton>(Panel1.get(), &LMDImageList1);
    Fermer->SetBounds(658, 2, 24, 24);
    Fermer->SetHint(L"Fermer", true);
    WebBrowser1 = std::make_unique<WebBrowser>(Panel1.get());
    WebBrowser1->SetAlign(Align::Client);

    MenuItem& menu = WinIcoTitre.Items();
    Rduire1 = menu.Add(L"Réduire");
    Agrandir1 = menu.Add(L"Agrandissement");
    N1 = menu.Add(L"-");
    Position1 = menu.Add(L"Position");
    Aucentredubureau1 = Position1->Add(L"Au centre du bureau");
    Aloriginedubureau1 = Position1->Add(L"A l'origine du bureau");
    Plan1 = menu.Add(L"Plan");
    Mettreenarrireplan1 = Plan1->Add(L"Mettre en arrière plan");
    Mettreenpremierplan1 = Plan1->Add(L"Mettre en premier plan");
    N2 = menu.Add(L"-");
    Fermeture1 = menu.Add(L"Fermeture", scAlt | VK_F4);

    Realign();
}

// The lambdas capture this, so the form must stay at the same address for as long as its
// components can raise events.
void TForm1::ConnectHandlers() {
    onCreate = [this] { FormCreate(); };
    onPaint = [this] { FormPaint(); };
    onClose = [this] { FormClose(); };

    BarTitre->onMouseDown = [this](MouseButton b, int x, int y) { BarTitreMouseDown(b, x, y); };
    BarTitre->onMouseMove = [this](int x, int y) { BarTitreMouseMove(x, y); };
    BarTitre->onMouseUp = [this](MouseButton b, int x, int y) { BarTitreMouseUp(b, x, y); };
    BarTitre->onDblClick = [this] { BarTitreDblClick(); };

    // A band is two pixels thick, so the pointer soon leaves it during a drag; the capture taken
    // by the press still brings the moves and the release to the same band's handlers.
    Shape1->onMouseDown = [this](MouseButton b, int x, int y) { Shape1MouseDown(b, x, y); };
    Shape1->onMouseMove = [this](int x, int y) { Shape1MouseMove(x, y); };
    Shape1->onMouseUp = [this](MouseButton b, int x, int y) { Shape1MouseUp(b, x, y); };
    Shape2->onMouseDown = [this](MouseButton b, int x, int y) { Shape2MouseDown(b, x, y); };
    Shape2->onMouseMove = [this](int x, int y) { Shape2MouseMove(x, y); };
    Shape2->onMouseUp = [this](MouseButton b, int x, int y) { Shape2MouseUp(b, x, y); };
    Shape3->onMouseDown = [this](MouseButton b, int x, int y) { Shape3MouseDown(b, x, y); };
    Shape3->onMouseMove = [this](int x, int y) { Shape3MouseMove(x, y); };
    Shape3->onMouseUp = [this](MouseButton b, int x, int y) { Shape3MouseUp(b, x, y); };
    Shape4->onMouseDown = [this](MouseButton b, int x, int y) { Shape4MouseDown(b, x, y); };
    Shape4->onMouseMove = [this](int x, int y) { Shape4MouseMove(x, y); };
    Shape4->onMouseUp = [this](MouseButton b, int x, int y) { Shape4MouseUp(b, x, y); };

    IconeTitre->onClick = [this] { IconeTitreClick(); };
    IconeTitre->onDblClick = [this] { IconeTitreDblClick(); };

    Reduire->onClick = [this] { ReduireClick(); };
    Reduire->onMouseEnter = [this] { ReduireMouseEnter(); };
    Reduire->onMouseExit = [this] { ReduireMouseExit(); };
    Agrandir->onClick = [this] { AgrandirClick(); };
    Agrandir->onMouseEnter = [this] { AgrandirMouseEnter(); };
    Agrandir->onMouseExit = [this] { AgrandirMouseExit(); };
    Fermer->onClick = [this] { FermerClick(); };
    Fermer->onMouseEnter = [this] { FermerMouseEnter(); };
    Fermer->onMouseExit = [this] { FermerMouseExit(); };

    // These three items go through the matching button's Click, so button and menu share one
    // action; the four below act on the window directly.
    Rduire1->onClick = [this] { Rduire1Click(); };
    Agrandir1->onClick = [this] { Agrandir1Click(); };
    Fermeture1->onClick = [this] { Fermeture1Click(); };
    Aucentredubureau1->onClick = [this] { Aucentredubureau1Click(); };
    Aloriginedubureau1->onClick = [this] { Aloriginedubureau1Click(); };
    Mettreenarrireplan1->onClick = [this] { Mettreenarrireplan1Click(); };
    Mettreenpremierplan1->onClick = [this] { Mettreenpremierplan1Click(); };
}

// Closing needs nothing of the window's own: the program ends with it.
void TForm1::FormClose() {}
