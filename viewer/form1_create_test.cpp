// The create step: settings, page, skin, and what a failure leaves in place.
#include <fstream>

#include "components/conversion.h"
#include "testing/window_test.h"

namespace {

// The middle of a 16 x 16 skin bitmap; CLR_INVALID when nothing is loaded.
COLORREF Centre(Bitmap& bitmap) { return bitmap.Empty() ? CLR_INVALID : bitmap.PixelAt(8, 8); }

// The class adds nothing of its own: it gives the tests their suite name, and PagePath and
// ThicknessSetting derive from it to add a parameter.
class CreateStep : public WindowTest {};

TEST_F(CreateStep, ReadsTheSettingsAndTheSkin) {
    skin.WriteIni(
        "[SKIN]\r\nTitre=Essai\r\nCTitre1=clNavy\r\nCTitre2=$0000FF\r\nCBordure=clRed\r\nTailleBord=4\r\n"
        "[FILE]\r\nDirFile=pages\\index.htm\r\n");
    TForm1& f = Create();

    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(f.Caption(), L"Essai");
    EXPECT_EQ(f.DossierAppli, skin.Path());
    EXPECT_EQ(f.FichierHtml, "pages\\index.htm");
    EXPECT_EQ(browser.Addresses(), std::vector<std::wstring>{FromAnsi(skin.Path() + "pages\\index.htm")});
    // A COLORREF keeps red in the low byte and blue in the high one: clNavy is blue 0x80 and reads
    // 0x800000, while $0000FF is the same red as clRed.
    EXPECT_EQ(f.CouleurTitre1, 0x800000);
    EXPECT_EQ(f.CouleurTitre2, 0x0000FF);
    EXPECT_EQ(f.CouleurBordure, 0x0000FF);
    EXPECT_EQ(f.CouleurTexte, 0xFFFFFF);
    EXPECT_EQ(f.TaillePolice, 12);
    EXPECT_EQ(f.NomPolice, L"Tahoma");
    // 4 differs from both the starting value and the default, which are 2, so it can only come
    // from the file.
    EXPECT_EQ(f.TailleBordure, 4);
    // "AgrandMax_OFF.bmp" finds the file written as "AgrandMAX_OFF.bmp".
    EXPECT_EQ(Centre(f.Reduire->Glyph()), SkinColour("Red_OFF.bmp"));
    EXPECT_EQ(Centre(f.Agrandir->Glyph()), SkinColour("AgrandMAX_OFF.bmp"));
    EXPECT_EQ(Centre(f.Fermer->Glyph()), SkinColour("Quit_OFF.bmp"));
    EXPECT_EQ(Centre(f.IconeTitre->Picture()), SkinColour("AppTitre.bmp"));
}

// With no file to read, the settings calls in FormCreate yield the default passed as their last
// argument. DirFile's default is empty, so the address is the bare folder, and clBlack makes the
// three colours 0.
TEST_F(CreateStep, WithoutASettingsFileUsesTheDefaults) {
    TForm1& f = Create();

    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(f.Caption(), L"Varkel View");
    // The program's folder itself.
    EXPECT_EQ(browser.Addresses(), std::vector<std::wstring>{FromAnsi(skin.Path())});
    EXPECT_EQ(f.CouleurTitre1, 0);
    EXPECT_EQ(f.CouleurTitre2, 0);
    EXPECT_EQ(f.CouleurBordure, 0);
    EXPECT_EQ(f.TailleBordure, 2);
}

class PagePath : public CreateStep, public ::testing::WithParamInterface<const char*> {};

// FormCreate joins folder and setting as plain text, with no path logic. The folder already ends
// in a backslash, so \index.htm gives two in a row.
TEST_P(PagePath, IsAppendedToTheProgramFolderAsItStands) {
    skin.WriteIni(std::string("[FILE]\r\nDirFile=") + GetParam() + "\r\n");
    Create();
    EXPECT_EQ(browser.Addresses(), std::vector<std::wstring>{FromAnsi(skin.Path() + GetParam())});
}

INSTANTIATE_TEST_SUITE_P(Values, PagePath,
                         ::testing::Values("pages\\index.htm", "\\index.htm" /* a doubled backslash */,
                                           "C:\\pages\\index.htm" /* still appended */, "page d'accueil.htm"));

struct Thickness {
    const char* text;
    int32_t read;
};

class ThicknessSetting : public CreateStep, public ::testing::WithParamInterface<Thickness> {};

// FormCreate stores the number as read; the limit of 1 to 8 is applied by FormPaint. Create() does
// not paint, so 12 and -1 are still in the field here, though a paint would turn both into 2. The
// text 0x4 is read as hexadecimal, and abc, which is no number, gives the default 2.
TEST_P(ThicknessSetting, IsReadAsAnInteger) {
    skin.WriteIni(std::string("[SKIN]\r\nTailleBord=") + GetParam().text + "\r\n");
    EXPECT_EQ(Create().TailleBordure, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Values, ThicknessSetting,
                         ::testing::Values(Thickness{"0x4", 4}, Thickness{"abc", 2}, Thickness{"12", 12},
                                           Thickness{"-1", -1}));

// FormCreate reads CTitre1, CTitre2 and CBordure in that order, so a bad second colour leaves the
// first one set and skips what follows. Moving a line of FormCreate across that point moves its
// check from one group below to the other.
TEST_F(CreateStep, AColourThatIsNoColourEndsTheStepThere) {
    skin.WriteIni(
        "[SKIN]\r\nTitre=Essai\r\nCTitre1=clNavy\r\nCTitre2=bleumarine\r\nCBordure=clRed\r\nTailleBord=5\r\n");
    TForm1& f = Create();

    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(L"bleumarine"), std::wstring::npos)
        << std::string(errors.messages[0].begin(), errors.messages[0].end());
    // In place before the failure:
    EXPECT_EQ(f.Caption(), L"Essai");
    EXPECT_EQ(browser.Addresses().size(), 1u);
    EXPECT_EQ(Centre(f.Reduire->Glyph()), SkinColour("Red_OFF.bmp"));
    EXPECT_EQ(Centre(f.Agrandir->Glyph()), SkinColour("AgrandMAX_OFF.bmp"));
    EXPECT_EQ(Centre(f.Fermer->Glyph()), SkinColour("Quit_OFF.bmp"));
    EXPECT_EQ(Centre(f.IconeTitre->Picture()), SkinColour("AppTitre.bmp"));
    EXPECT_EQ(f.CouleurTitre1, 0x800000);
    // Never reached:
    EXPECT_EQ(f.CouleurTitre2, 0);
    EXPECT_EQ(f.CouleurBordure, 0);
    EXPECT_EQ(f.CouleurTexte, 0);
    EXPECT_EQ(f.TaillePolice, 0);
    EXPECT_EQ(f.NomPolice, L"");
    // This 2 is the value FormCreate assigns first; the 5 in the file is read by its last line,
    // which is not reached.
    EXPECT_EQ(f.TailleBordure, 2);
}

TEST_F(CreateStep, AMissingSkinBitmapEndsTheStepButThePageStillLoads) {
    // The title colours are white in the file, so the black pixels checked below show that they
    // were not read. Red_OFF.bmp is the first picture loaded, and losing it leaves all four empty.
    skin.WriteIni("[SKIN]\r\nTitre=Essai\r\nCTitre1=clWhite\r\nCTitre2=clWhite\r\nCBordure=clRed\r\n");
    skin.Remove("Red_OFF.bmp");
    TForm1& f = Open();

    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(FromAnsi(skin.Path() + "System\\Red_OFF.bmp")), std::wstring::npos);
    EXPECT_EQ(browser.Addresses().size(), 1u);
    EXPECT_TRUE(f.Reduire->Glyph().Empty());
    EXPECT_TRUE(f.Agrandir->Glyph().Empty());
    EXPECT_TRUE(f.Fermer->Glyph().Empty());
    EXPECT_TRUE(f.IconeTitre->Picture().Empty());
    // The window opens and paints with what it has: a black band, black
    // text on it, black edge bands of 2.
    EXPECT_EQ(f.TailleBordure, 2);
    HWND panel = f.Panel1->Handle();
    // The bar starts at (1, 1) in the panel and is 26 high, so y 1 and 26 are its first and last
    // rows. CouleurTexte is still 0, which lets the points cross the caption.
    for (int x : {2, 40, 100, 400}) {
        for (int y : {1, 13, 26}) EXPECT_EQ(PixelOf(panel, x, y), 0u) << x << "," << y;
    }
    EXPECT_EQ(PixelOf(f.Handle(), 0, 200), 0u);
    EXPECT_EQ(PixelOf(f.Handle(), 1, 200), 0u);
}

TEST_F(CreateStep, AFileThatIsNoBitmapIsReportedByName) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // Create() reads it. Quit_OFF.bmp is third in the load order: two glyphs are in place by then,
    // and the icon comes after it.
    std::ofstream(skin.Path() + "System\\Quit_OFF.bmp", std::ios::binary) << "not a picture";
    TForm1& f = Create();

    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(L"Quit_OFF.bmp"), std::wstring::npos);
    EXPECT_FALSE(f.Agrandir->Glyph().Empty());
    EXPECT_TRUE(f.Fermer->Glyph().Empty());
    EXPECT_TRUE(f.IconeTitre->Picture().Empty());
}

TEST_F(CreateStep, TheProgramFolderIsTheFolderOfItsFile) {
    // With the variable gone, ProgramFolder falls through to GetModuleFileNameA, which here names
    // the test program. Only DossierAppli is checked, as it is set before any file is read.
    SetEnvironmentVariableA("TESMERA_FOLDER", nullptr);
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path, length);
    TForm1& f = Create();
    EXPECT_EQ(f.DossierAppli, file.substr(0, file.find_last_of('\\') + 1));
}

}  // namespace
