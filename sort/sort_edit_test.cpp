// The Sort object in the editor, through its real exports: defaults, the
// setup dialog driven as a user would, the bank image, icon and picture.
#include <string.h>

#include <string>

#include "sort_host_fixture.h"
#include "standin.h"

namespace sort_test {
namespace {

// The control number has to equal IDC_ARRAY_SIZE in sort_resources.h. The test keeps its own copy,
// so renumbering the control there means changing it here as well.
constexpr int kEditBox = 1001;

// Calls the exports by ordinal with every argument flattened to intptr_t, in the order of the
// export's parameters. The compiler therefore cannot check these calls: an export that gains,
// loses or reorders a parameter needs its argument lists here changed by hand.
class SortEditorTest : public SortHostTest {
protected:
    intptr_t Context() { return reinterpret_cast<intptr_t>(host.Editor()); }
    intptr_t Address(void* p) { return reinterpret_cast<intptr_t>(p); }

    // The next dialog gets `text` typed into the edit box, then `button`;
    // what the box showed when it came up is kept in shownText.
    void AnswerNextDialog(const std::string& text, int button) {
        // The callback runs later, while the export under test is inside its dialog, so text and
        // button are captured by value; a captured reference to a temporary string would dangle by
        // then. The answer has to be set before the call that opens the dialog.
        host.OnNextDialog([this, text, button](HWND dialog) {
            char shown[64] = {};
            // The box is read before anything is typed into it; after SetDlgItemTextA shownText
            // would only repeat the typed text.
            GetDlgItemTextA(dialog, kEditBox, shown, sizeof shown);
            shownText = shown;
            ++dialogsShown;
            SetDlgItemTextA(dialog, kEditBox, text.c_str());
            // The button comes last, because the dialog takes the typed number when it is closed
            // with OK.
            host::PressDialogButton(dialog, button);
        });
    }
    // The answer is the dialog's own result passed through: 0 after OK, -1 after Cancel.
    intptr_t CreateObject(SortEditStructure& settings) {
        return plugin.Call(host::OrdCreateObject, {Context(), 0, Address(&settings)});
    }
    // The answer is 4 when OK changed the settings and 0 after Cancel or for a command that is not
    // the popup's.
    intptr_t SelectPopup(SortEditStructure& settings, intptr_t command) {
        return plugin.Call(host::OrdSelectPopup, {Context(), command, 0, 0, Address(&settings), 0, 0});
    }
    // Every byte the host would not set starts as 0x5A, so a field the plug-in leaves alone shows
    // up as 0x5A, or 0x5A5A for 16 bits. ArraySize has to be a real number, because CreateObject
    // does not write it and the dialog shows it as it finds it.
    SortEditStructure NewRecord() {
        SortEditStructure settings;
        memset(&settings, 0x5A, sizeof settings);  // what the host handed over
        settings.Header.Size = sizeof settings;
        settings.Header.Version = 0;
        settings.ArraySize = 0;
        return settings;
    }

    std::string shownText;
    int dialogsShown = 0;
};

// Follows one creation from start to end: defaults first, then the picture into the bank, then the
// dialog, which alone stores the size.
TEST_F(SortEditorTest, CreateObjectWritesDefaultsAndTakesTheDialogsSize) {
    SortEditStructure settings = NewRecord();
    AnswerNextDialog("12", IDOK);
    EXPECT_EQ(CreateObject(settings), 0);
    // The 0 comes from NewRecord, not from a default that CreateObject writes.
    EXPECT_EQ(shownText, "0");
    EXPECT_EQ(settings.ArraySize, 12);
    EXPECT_EQ(settings.Reserved08, 0);
    EXPECT_EQ(settings.Reserved0A, 0);
    EXPECT_EQ(settings.Width, 32);
    EXPECT_EQ(settings.Height, 32);
    EXPECT_EQ(settings.Header.Size, sizeof settings);
    EXPECT_EQ(settings.Header.HostBytes[0], 0x5A);  // the host's bytes stay
    EXPECT_EQ(settings.Unwritten12[0], 0x5A);
    // The editor picture went into the application's bank.
    ASSERT_NE(settings.IconImage, 0);
    EXPECT_TRUE(Morvane::StandinBankHasImage(host.ApplicationId(), settings.IconImage));

    // Only the top left corner is given; the export adds the stored size to it: 10 + 32 = 42 and
    // 20 + 32 = 52.
    RECT rect = {10, 20, 0, 0};
    plugin.Call(host::OrdGetObjectRect, {Context(), Address(&rect), 0, Address(&settings)});
    EXPECT_EQ(rect.right, 42);
    EXPECT_EQ(rect.bottom, 52);
}

// The typed 55 is dropped and the 9 stays, but Width is 32 all the same, since the defaults are
// written before the dialog opens.
TEST_F(SortEditorTest, CancelKeepsTheDefaultsAndTheSize) {
    SortEditStructure settings = NewRecord();
    settings.ArraySize = 9;
    AnswerNextDialog("55", IDCANCEL);
    EXPECT_EQ(CreateObject(settings), -1);
    EXPECT_EQ(shownText, "9");
    EXPECT_EQ(settings.ArraySize, 9);
    EXPECT_EQ(settings.Width, 32);
}

// The host creates no object after Cancel, so nothing would ever delete a
// picture left in the bank. Numbers are reused, so a RemoveObject the host
// might still call on the cancelled record must delete nothing: the number
// may by then be another object's.
TEST_F(SortEditorTest, ACancelledCreationGivesItsBankImageBack) {
    const uint32_t application = host.ApplicationId();
    // The count is taken before the creation, so the test does not depend on what the bank already
    // holds.
    const int32_t imagesBefore = Morvane::StandinBankImageCount(application);
    SortEditStructure cancelled = NewRecord();
    AnswerNextDialog("5", IDCANCEL);
    ASSERT_EQ(CreateObject(cancelled), -1);
    EXPECT_EQ(cancelled.IconImage, 0);
    EXPECT_EQ(Morvane::StandinBankImageCount(application), imagesBefore);

    SortEditStructure created = NewRecord();
    AnswerNextDialog("5", IDOK);
    ASSERT_EQ(CreateObject(created), 0);
    ASSERT_NE(created.IconImage, 0);
    // The last argument, clean mode 0, is the one that deletes, so only the zero IconImage of the
    // cancelled record keeps this call from touching the bank.
    plugin.Call(host::OrdRemoveObject, {Context(), 0, Address(&cancelled), 0});
    EXPECT_TRUE(Morvane::StandinBankHasImage(application, created.IconImage));
    EXPECT_EQ(Morvane::StandinBankImageCount(application), imagesBefore + 1);
}

// An object created with OK keeps its picture until RemoveObject, which
// deletes that one image and no other.
TEST_F(SortEditorTest, RemoveObjectOfACreatedObjectDeletesItsImageOnce) {
    const uint32_t application = host.ApplicationId();
    SortEditStructure first = NewRecord(), second = NewRecord();
    AnswerNextDialog("1", IDOK);
    ASSERT_EQ(CreateObject(first), 0);
    AnswerNextDialog("2", IDOK);
    ASSERT_EQ(CreateObject(second), 0);
    // Counted with both pictures in the bank, so a removal that took the wrong one or both would
    // show below.
    const int32_t images = Morvane::StandinBankImageCount(application);

    plugin.Call(host::OrdRemoveObject, {Context(), 0, Address(&first), 0});
    // The record can still be asked for its number, because RemoveObject deletes the image without
    // clearing IconImage.
    EXPECT_FALSE(Morvane::StandinBankHasImage(application, first.IconImage));
    EXPECT_TRUE(Morvane::StandinBankHasImage(application, second.IconImage));
    EXPECT_EQ(Morvane::StandinBankImageCount(application), images - 1);
}

TEST_F(SortEditorTest, TheDialogReadsTheNumberAtTheStartOfTheText) {
    // Leading blanks are skipped and reading stops at the first character that is no digit, so "
    // 7abc" gives 7. Text without a number gives 0, a negative number is raised to 0, and one too
    // large for 32 bits ends at INT32_MAX.
    const struct {
        const char* typed;
        int32_t arraySize;
    } cases[] = {
        {"12", 12}, {" 7abc", 7}, {"-3", 0}, {"abc", 0}, {"", 0}, {"99999999999", INT32_MAX},
    };
    SortEditStructure settings = NewRecord();
    for (const auto& c : cases) {
        // Set back to 5 before each case, so an expected 0 must have been written by the dialog
        // and cannot be left over from the case before.
        settings.ArraySize = 5;
        AnswerNextDialog(c.typed, IDOK);
        EXPECT_EQ(SelectPopup(settings, 2020), 4);
        EXPECT_EQ(settings.ArraySize, c.arraySize) << '"' << c.typed << '"';
    }
}

TEST_F(SortEditorTest, ThePopupCommandReopensTheDialogOnTheStoredSize) {
    SortEditStructure settings = NewRecord();
    AnswerNextDialog("250", IDOK);
    ASSERT_EQ(CreateObject(settings), 0);

    // Cancel answers 0 and leaves 250 stored, which the next dialog proves by showing it again.
    AnswerNextDialog("7", IDCANCEL);
    EXPECT_EQ(SelectPopup(settings, 2020), 0);
    EXPECT_EQ(shownText, "250");
    EXPECT_EQ(settings.ArraySize, 250);

    AnswerNextDialog("8", IDOK);
    EXPECT_EQ(SelectPopup(settings, 2020), 4);
    EXPECT_EQ(shownText, "250");
    EXPECT_EQ(settings.ArraySize, 8);

    // A negative size stored by other means is shown as it is.
    settings.ArraySize = -4;
    // Confirming the shown -4 unchanged still alters the record, since OK stores 0 for a negative
    // number.
    AnswerNextDialog("-4", IDOK);
    EXPECT_EQ(SelectPopup(settings, 2020), 4);
    EXPECT_EQ(shownText, "-4");
    EXPECT_EQ(settings.ArraySize, 0);

    // Other commands show nothing.
    const int shownBefore = dialogsShown;
    host.OnNextDialog([](HWND dialog) { host::PressDialogButton(dialog, IDCANCEL); });
    // 2019 and 2021 are the neighbours of the popup command 2020, and 0x10000 + 2020 shares its
    // low 16 bits.
    for (intptr_t command : {2004, 2019, 2021, 0x10000 + 2020}) EXPECT_EQ(SelectPopup(settings, command), 0);
    EXPECT_EQ(dialogsShown, shownBefore);
    // Takes the handler away again, so it is not left waiting for some later dialog.
    host.OnNextDialog(nullptr);
}

// Clean mode is judged by its low 16 bits alone: 1 and 0xFFFF keep the image, while 0x10000, whose
// low half is 0, deletes it.
TEST_F(SortEditorTest, RemoveObjectDeletesTheBankImageOnlyWhenCleaning) {
    SortEditStructure settings = NewRecord();
    AnswerNextDialog("1", IDOK);
    ASSERT_EQ(CreateObject(settings), 0);
    const uint16_t image = settings.IconImage;
    const uint32_t application = host.ApplicationId();

    for (intptr_t cleanMode : {1, 0xFFFF}) {
        plugin.Call(host::OrdRemoveObject, {Context(), 0, Address(&settings), cleanMode});
        EXPECT_TRUE(Morvane::StandinBankHasImage(application, image)) << cleanMode;
    }
    plugin.Call(host::OrdRemoveObject, {Context(), 0, Address(&settings), 0x10000});  // low half 0
    EXPECT_FALSE(Morvane::StandinBankHasImage(application, image));
    // The record keeps the number of the deleted image; a second RemoveObject on it would ask for
    // that number again.
    EXPECT_EQ(settings.IconImage, image);

    // Without an image nothing is deleted: image 0 is never asked for.
    const int32_t count = Morvane::StandinBankImageCount(application);
    settings.IconImage = 0;
    plugin.Call(host::OrdRemoveObject, {Context(), 0, Address(&settings), 0});
    EXPECT_EQ(Morvane::StandinBankImageCount(application), count);
}

// EnumElts hands the host the bank image's number to renumber, and undoes
// when the host reports an error.
struct EnumCalls {
    // These are static because EnumElts takes plain function addresses, which carry no object.
    // What one round leaves is still there in the next, so the test clears them itself.
    static inline std::vector<std::vector<intptr_t>> enums, undos;
    static inline intptr_t answer = 0;
    // Records the number it was given, then overwrites it as a renumbering host would. The test
    // passes this function as an intptr_t, which hides its type, so the calling convention and
    // parameters must be kept equal to what EnumElts calls.
    static intptr_t __stdcall Enum(uint16_t* image, intptr_t zero, intptr_t p1, intptr_t p2) {
        enums.push_back({intptr_t(*image), zero, p1, p2});
        *image = 77;
        return answer;
    }
    static intptr_t __stdcall Undo(uint16_t* image, intptr_t zero, intptr_t p1, intptr_t p2) {
        undos.push_back({intptr_t(*image), zero, p1, p2});
        return 0;
    }
};

// Runs once with a host that accepts and once with one that reports error 5. In both, 11 and 22
// must arrive unchanged and the error must come back as the result.
TEST_F(SortEditorTest, EnumEltsReportsTheBankImage) {
    for (intptr_t answer : {0, 5}) {
        EnumCalls::enums.clear();
        EnumCalls::undos.clear();
        EnumCalls::answer = answer;
        SortEditStructure settings = NewRecord();
        settings.IconImage = 3;
        const intptr_t result =
            plugin.Call(host::OrdEnumElts, {Context(), Address(&settings), reinterpret_cast<intptr_t>(&EnumCalls::Enum),
                                            reinterpret_cast<intptr_t>(&EnumCalls::Undo), 11, 22});
        EXPECT_EQ(result, answer);
        EXPECT_EQ(EnumCalls::enums, (std::vector<std::vector<intptr_t>>{{3, 0, 11, 22}}));
        // The callback got the address of IconImage itself, so its 77 lands in the record. Undo
        // gets the same address and therefore sees 77, not the earlier 3.
        EXPECT_EQ(settings.IconImage, 77);
        if (answer == 0)
            EXPECT_TRUE(EnumCalls::undos.empty());
        else
            EXPECT_EQ(EnumCalls::undos, (std::vector<std::vector<intptr_t>>{{77, 0, 11, 22}}));
    }
}

TEST_F(SortEditorTest, MakeIconCopiesTheIconBitmapExactly) {
    HRSRC found = FindResourceA(plugin.Module(), MAKEINTRESOURCEA(400), MAKEINTRESOURCEA(2));
    ASSERT_NE(found, nullptr);
    // A bitmap resource starts at its BITMAPINFOHEADER, without a file header: 40 bytes of header,
    // 16 palette entries of 4 bytes and 32 rows of 16 bytes make 40 + 64 + 512 = 616.
    ASSERT_EQ(SizeofResource(plugin.Module(), found), 616u);
    const uint8_t* icon = static_cast<const uint8_t*>(LockResource(LoadResource(plugin.Module(), found)));
    const BITMAPINFOHEADER* header = reinterpret_cast<const BITMAPINFOHEADER*>(icon);
    EXPECT_EQ(header->biWidth, 32);
    EXPECT_EQ(header->biHeight, 32);
    EXPECT_EQ(header->biBitCount, 4);

    // Larger than the icon on purpose: the 84 bytes behind it must still be 0xEE afterwards, so a
    // copy that runs too far is noticed.
    std::vector<uint8_t> buffer(700, 0xEE);
    EXPECT_EQ(plugin.Call(host::OrdMakeIcon, {Context(), Address(buffer.data()), 0, 0, 0}), 0);
    EXPECT_TRUE(std::equal(icon, icon + 616, buffer.begin()));
    EXPECT_EQ(std::count(buffer.begin() + 616, buffer.end(), 0xEE), 700 - 616);
}

TEST_F(SortEditorTest, EditorDisplayDrawsThePictureAtTheCornerTransparently) {
    Surface* window = Morvane::GetWindowSurface(host.Editor()->EditorWindowId, 0);
    ASSERT_NE(window, nullptr);
    // Green is neither the picture's black background nor the blue of the first bar, so a pixel
    // left undrawn can be told from both.
    const Colour background = 0x00FF00;
    Morvane::FillSurface(window, background);
    SortEditStructure settings = NewRecord();
    settings.Width = 8;  // the picture keeps its own size
    settings.Height = 8;
    // The rectangle is 8 by 8 like the record, yet only its left and top matter: picture column x
    // and row y land at 5 + x and 7 + y.
    RECT rect = {5, 7, 13, 15};
    plugin.Call(host::OrdEditorDisplay, {Context(), 0, 0, Address(&settings), Address(&rect)});

    auto pixel = [&](int x, int y) {
        Colour colour = 0;
        Morvane::GetPixel(window, x, y, &colour);
        return colour;
    };
    // The first bar (blue) stands at picture columns 3 to 6, rows 23 to 28;
    // the picture's black background is left out.
    EXPECT_EQ(pixel(5 + 3, 7 + 28), 0xFF0000u);
    // Together with the pixel before it this checks opposite corners of the bar, bottom left and
    // top right; the row above, 22, must show the window again.
    EXPECT_EQ(pixel(5 + 6, 7 + 23), 0xFF0000u);
    EXPECT_EQ(pixel(5 + 0, 7 + 0), background);
    EXPECT_EQ(pixel(5 + 3, 7 + 22), background);
    // The tallest bar reaches past the rectangle's bottom, to picture row 3.
    EXPECT_NE(pixel(5 + 28, 7 + 5), background);
    // One column left of the rectangle, beside the bar's bottom row: nothing may be drawn there.
    EXPECT_EQ(pixel(4, 7 + 28), background);
}

TEST_F(SortEditorTest, SizesFilesAndConversion) {
    SortEditStructure settings = NewRecord();
    // Width and height are taken from the third and fourth numbers, 48 and 20.
    const int16_t sizeRecord[4] = {0, 0, 48, 20};
    plugin.Call(host::OrdModifyObject, {Context(), Address(&settings), 0, 0, 1, Address((void*)sizeRecord)});
    EXPECT_EQ(settings.Width, 0x5A5A);  // another change kind: nothing taken
    EXPECT_EQ(plugin.Call(host::OrdModifyObject, {Context(), Address(&settings), 0, 0, 0, Address((void*)sizeRecord)}),
              0);
    EXPECT_EQ(settings.Width, 48);
    EXPECT_EQ(settings.Height, 20);

    EXPECT_EQ(plugin.Call(host::OrdUsesFile, {Address((void*)"C:\\pictures\\a.bmp")}), 0);
    SortEditStructure fromFile = NewRecord();
    plugin.Call(host::OrdCreateFromFile, {Address((void*)"a.bmp"), Address(&fromFile)});
    // Only the size is written: the picture number stays at the filler 0x5A5A, and ArraySize stays
    // as it was handed over.
    EXPECT_EQ(fromFile.Width, 32);
    EXPECT_EQ(fromFile.Height, 32);
    EXPECT_EQ(fromFile.IconImage, 0x5A5A);
    EXPECT_EQ(fromFile.ArraySize, 0);

    SortEditStructure stored = StoredSettings(3);
    EXPECT_EQ(plugin.Call(host::OrdUpdateEditStructure, {Context(), Address(&stored)}), 0);
    // A null answer means the record needs no conversion, and that holds for a version number
    // other than 0 too.
    stored.Header.Version = 7;
    EXPECT_EQ(plugin.Call(host::OrdUpdateEditStructure, {Context(), Address(&stored)}), 0);
}

TEST_F(SortEditorTest, AboutTextsAreTheLongNameOnly) {
    char texts[5][256];
    memset(texts, '#', sizeof texts);
    // The terminator in the last byte keeps a text the export never wrote readable as a string
    // that ends inside its own row.
    for (auto& text : texts) text[255] = '\0';
    const intptr_t result = plugin.Call(
        host::OrdGetObjInfos,
        {Context(), 0, Address(texts[0]), Address(texts[1]), Address(texts[2]), Address(texts[3]), Address(texts[4])});
    EXPECT_STREQ(texts[0], "Sort object");
    EXPECT_EQ(result, 0);  // the last text, the web link, does not exist
    for (int k = 1; k < 5; ++k) EXPECT_NE(texts[k][1], 'S') << "about text " << k;
}

}  // namespace
}  // namespace sort_test
