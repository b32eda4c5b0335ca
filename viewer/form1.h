#pragma once
// The viewer's one window: a borderless, skinned frame around the system's
// web-browser control. The frame (title bar, caption buttons, edge bands,
// window menu) is painted and driven here; its look comes from the settings
// file and the bitmaps of the "System\" folder beside the program.
#include <cstdint>
#include <memory>
#include <string>

#include "components/form.h"
#include "components/image.h"
#include "components/image_button.h"
#include "components/image_list.h"
#include "components/panel.h"
#include "components/popup_menu.h"
#include "components/shape.h"
#include "components/web_browser.h"

// The names of the form, its components, their handlers and the form's own
// fields (`TForm1`, `BarTitre`, `Reduire`, `TailleBordure`, `EnDeplacement`,
// `Shape2MouseDown`, ...), like the band routine `Degrade`, are given by the
// design of the form and kept as given, which is why they are French; every
// name this program adds around them (helpers, locals, parameters) is English.
class TForm1 : public Form {
public:
    TForm1();

    // Components, in the order they lie on one another (later ones on top).
    ImageList LMDImageList1;  // "Liste de la barre de titre": the caption buttons' face
    PopupMenu WinIcoTitre;
    MenuItem* Rduire1;
    MenuItem* Agrandir1;
    MenuItem* N1;
    MenuItem* Position1;
    MenuItem* Aucentredubureau1;
    MenuItem* Aloriginedubureau1;
    MenuItem* Plan1;
    MenuItem* Mettreenarrireplan1;
    MenuItem* Mettreenpremierplan1;
    MenuItem* N2;
    MenuItem* Fermeture1;
    std::unique_ptr<Shape> Shape4;  // top band
    std::unique_ptr<Shape> Shape2;  // bottom band
    std::unique_ptr<Shape> Shape1;  // left band
    std::unique_ptr<Shape> Shape3;  // right band
    std::unique_ptr<Panel> Panel1;
    std::unique_ptr<Image> BarTitre;
    std::unique_ptr<Image> IconeTitre;
    std::unique_ptr<ImageButton> Reduire;
    std::unique_ptr<ImageButton> Agrandir;
    std::unique_ptr<ImageButton> Fermer;
    std::unique_ptr<WebBrowser> WebBrowser1;

    // Own state.
    std::string DossierAppli;
    std::string FichierHtml;
    Colour CouleurTitre1 = 0;
    Colour CouleurTitre2 = 0;
    Colour CouleurTexte = 0;
    int32_t TaillePolice = 0;
    std::wstring NomPolice;
    int32_t TailleBordure = 0;
    Colour CouleurBordure = 0;
    bool EnDeplacement = false;
    bool CoinBas = false;
    int32_t ClicX = 0;
    int32_t ClicY = 0;
    int32_t PosDepart = 0;
    int32_t TailleDepart = 0;

    // Start-up.
    void FormCreate();
    void FormClose();
    // Frame.
    void FormPaint();
    void BarTitreMouseDown(MouseButton button, int x, int y);
    void BarTitreMouseMove(int x, int y);
    void BarTitreMouseUp(MouseButton button, int x, int y);
    void BarTitreDblClick();
    void Shape1MouseDown(MouseButton button, int x, int y);
    void Shape1MouseMove(int x, int y);
    void Shape1MouseUp(MouseButton button, int x, int y);
    void Shape2MouseDown(MouseButton button, int x, int y);
    void Shape2MouseMove(int x, int y);
    void Shape2MouseUp(MouseButton button, int x, int y);
    void Shape3MouseDown(MouseButton button, int x, int y);
    void Shape3MouseMove(int x, int y);
    void Shape3MouseUp(MouseButton button, int x, int y);
    void Shape4MouseDown(MouseButton button, int x, int y);
    void Shape4MouseMove(int x, int y);
    void Shape4MouseUp(MouseButton button, int x, int y);
    void IconeTitreClick();
    void IconeTitreDblClick();
    void ReduireClick();
    void AgrandirClick();
    void FermerClick();
    void ReduireMouseEnter();
    void ReduireMouseExit();
    void AgrandirMouseEnter();
    void AgrandirMouseExit();
    void FermerMouseEnter();
    void FermerMouseExit();
    void Rduire1Click();
    void Agrandir1Click();
    void Fermeture1Click();
    void Aucentredubureau1Click();
    void Aloriginedubureau1Click();
    void Mettreenarrireplan1Click();
    void Mettreenpremierplan1Click();

private:
    void CreateComponents();
    void ConnectHandlers();
    // A press on the title bar or a band: where it fell, and the drag begins.
    void NotePress(int x, int y);
};

// The folder the program reads its "System\" folder from, ending in "\".
std::string ProgramFolder();
