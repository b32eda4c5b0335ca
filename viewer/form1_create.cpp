// Start-up: where the program lies, what its settings file says, and the
// skin it loads before the window is first shown.
#include <cstdlib>

#include "components/application.h"
#include "components/colors.h"
#include "components/ini_file.h"
#include "components/platform_error.h"
#include "form1.h"

std::string DossierDuProgramme() {
#ifdef TESMERA_TEST_BUILD
    // Test builds only: `./run viewer DIR` and the tests point the program at a
    // folder of their choosing through TESMERA_FOLDER. The product always reads
    // the folder of its own file.
    DWORD taille = GetEnvironmentVariableA("TESMERA_FOLDER", nullptr, 0);
    if (taille > 1) {
        std::string dossier(taille, '\0');
        DWORD lu = GetEnvironmentVariableA("TESMERA_FOLDER", &dossier[0], taille);
        if (lu > 0 && lu < taille) {
            dossier.resize(lu);
            if (dossier.back() != '\\') dossier += '\\';
            return dossier;
        }
    }
#endif
    std::string chemin(MAX_PATH, '\0');
    for (;;) {
        DWORD lu = GetModuleFileNameA(nullptr, &chemin[0], static_cast<DWORD>(chemin.size()));
        if (lu == 0) return std::string();
        if (lu < chemin.size()) {
            chemin.resize(lu);
            break;
        }
        chemin.resize(chemin.size() * 2);
    }
    size_t barre = chemin.find_last_of('\\');
    return barre == std::string::npos ? std::string() : chemin.substr(0, barre + 1);
}

// A failing step (a skin bitmap that cannot be read, a colour that is no
// colour) ends the step here; the window opens with what was set before it.
void TForm1::FormCreate() {
    TailleBordure = 2;
    DossierAppli = DossierDuProgramme();
    IniFile parametres(DossierAppli + "System\\Param.ini");
    SetCaption(FromAnsi(parametres.ReadString("SKIN", "Titre", "Varkel View")));
    FichierHtml = parametres.ReadString("FILE", "DirFile", "");
    WebBrowser1->Naviguer(FromAnsi(DossierAppli + FichierHtml));
    Reduire->LoadGlyph(DossierAppli + "System\\Red_OFF.bmp");
    Agrandir->LoadGlyph(DossierAppli + "System\\AgrandMax_OFF.bmp");
    Fermer->LoadGlyph(DossierAppli + "System\\Quit_OFF.bmp");
    IconeTitre->LoadPicture(DossierAppli + "System\\AppTitre.bmp");
    CouleurTitre1 = StringToColor(parametres.ReadString("SKIN", "CTitre1", "clBlack"));
    CouleurTitre2 = StringToColor(parametres.ReadString("SKIN", "CTitre2", "clBlack"));
    CouleurBordure = StringToColor(parametres.ReadString("SKIN", "CBordure", "clBlack"));
    CouleurTexte = 0x00FFFFFF;
    TaillePolice = 12;
    NomPolice = L"Tahoma";
    TailleBordure = parametres.ReadInteger("SKIN", "TailleBord", 2);
}
