// Start-up: where the program lies, what its settings file says, and the
// skin it loads before the window is first shown.
#include <cstdlib>

#include "components/application.h"
#include "components/colors.h"
#include "components/ini_file.h"
#include "components/conversion.h"
#include "form1.h"

std::string ProgramFolder() {
#ifdef TESMERA_TEST_BUILD
    // Test builds only: `./run viewer DIR` and the tests point the program at a
    // folder of their choosing through TESMERA_FOLDER. The product always reads
    // the folder of its own file.
    DWORD size = GetEnvironmentVariableA("TESMERA_FOLDER", nullptr, 0);
    if (size > 1) {
        std::string folder(size, '\0');
        DWORD copied = GetEnvironmentVariableA("TESMERA_FOLDER", &folder[0], size);
        if (copied > 0 && copied < size) {
            folder.resize(copied);
            if (folder.back() != '\\') folder += '\\';
            return folder;
        }
    }
#endif
    std::string path(MAX_PATH, '\0');
    for (;;) {
        DWORD copied = GetModuleFileNameA(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (copied == 0) return std::string();
        if (copied < path.size()) {
            path.resize(copied);
            break;
        }
        path.resize(path.size() * 2);
    }
    size_t lastBackslash = path.find_last_of('\\');
    return lastBackslash == std::string::npos ? std::string() : path.substr(0, lastBackslash + 1);
}

// A failing step (a skin bitmap that cannot be read, a colour that is no
// colour) ends the step here; the window opens with what was set before it.
void TForm1::FormCreate() {
    TailleBordure = 2;
    DossierAppli = ProgramFolder();
    IniFile settings(DossierAppli + "System\\Param.ini");
    SetCaption(FromAnsi(settings.ReadString("SKIN", "Titre", "Varkel View")));
    FichierHtml = settings.ReadString("FILE", "DirFile", "");
    WebBrowser1->Navigate(FromAnsi(DossierAppli + FichierHtml));
    Reduire->LoadGlyph(DossierAppli + "System\\Red_OFF.bmp");
    Agrandir->LoadGlyph(DossierAppli + "System\\AgrandMax_OFF.bmp");
    Fermer->LoadGlyph(DossierAppli + "System\\Quit_OFF.bmp");
    IconeTitre->LoadPicture(DossierAppli + "System\\AppTitre.bmp");
    CouleurTitre1 = StringToColor(settings.ReadString("SKIN", "CTitre1", "clBlack"));
    CouleurTitre2 = StringToColor(settings.ReadString("SKIN", "CTitre2", "clBlack"));
    CouleurBordure = StringToColor(settings.ReadString("SKIN", "CBordure", "clBlack"));
    CouleurTexte = 0x00FFFFFF;
    TaillePolice = 12;
    NomPolice = L"Tahoma";
    TailleBordure = settings.ReadInteger("SKIN", "TailleBord", 2);
}
