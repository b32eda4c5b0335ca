// The Draw object in the editor, through the real Quorvel.dll in the stand-in
// host: the settings dialog driven as a user would, old records converted,
// the picture shown for the object, its icon and its description.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw_edit.h"
#include "draw_host_fixture.h"
#include "draw_test_support.h"
#include "test_surface.h"

namespace draw_test {
namespace {

constexpr int kBorderBox = 1001;
constexpr int kPaperButtons[] = {1002, 1003, 1004};
constexpr int kHelpButton = 20004;
constexpr Colour kEditorBackground = 0x123456;

// What the host's help function was asked, in order.
std::vector<std::vector<intptr_t>> g_helpRequests;
intptr_t __stdcall RecordHelp(intptr_t a, intptr_t b, intptr_t c) {
    g_helpRequests.push_back({a, b, c});
    return 0;
}

// How a dialog should be answered: the border box, the paper choice (-1:
// none checked), help requests to make first, and the button that ends it.
struct Answer {
    bool border = false;
    int paper = 0;
    int button = IDOK;
    bool askHelp = false;
};

class DrawEditorTest : public DrawHostTest {
protected:
    DrawEditorTest() : DrawHostTest(400, 200) {
        g_helpRequests.clear();
        host.Editor()->ShowHelp = RecordHelp;
    }

    intptr_t Context() { return reinterpret_cast<intptr_t>(host.Editor()); }
    static intptr_t Address(const void* p) { return reinterpret_cast<intptr_t>(p); }
    intptr_t Call(int ordinal, std::initializer_list<intptr_t> args) { return plugin.Call(ordinal, args); }

    // The next dialog is answered with `answer`; what it showed when it came
    // up is kept in shownState, as "border paper" ("1 2", "0 none").
    void AnswerNextDialog(Answer answer) {
        host.OnNextDialog([this, answer](HWND dialog) {
            shownState = ShownState(dialog);
            if (answer.askHelp) {
                // The button, the standard help command and F1, each while
                // the dialog stays up.
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kHelpButton, BN_CLICKED),
                             Address(GetDlgItem(dialog, kHelpButton)));
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED), 0);
                HELPINFO help = {sizeof help, HELPINFO_WINDOW, 0, dialog, 0, {0, 0}};
                SendMessageA(dialog, WM_HELP, 0, Address(&help));
                openAfterHelp = IsWindow(dialog) && IsWindowVisible(dialog) && ShownState(dialog) == shownState;
            }
            CheckDlgButton(dialog, kBorderBox, answer.border ? BST_CHECKED : BST_UNCHECKED);
            for (int k = 0; k < 3; ++k)
                CheckDlgButton(dialog, kPaperButtons[k], answer.paper == k ? BST_CHECKED : BST_UNCHECKED);
            host::PressDialogButton(dialog, answer.button);
        });
    }
    static std::string ShownState(HWND dialog) {
        std::string paper = "none";
        for (int k = 0; k < 3; ++k)
            if (IsDlgButtonChecked(dialog, kPaperButtons[k]) == BST_CHECKED) paper = std::to_string(k);
        return std::string(IsDlgButtonChecked(dialog, kBorderBox) == BST_CHECKED ? "1 " : "0 ") + paper;
    }

    intptr_t CreateObject(DrawEditStructure& settings) {
        return Call(host::OrdCreateObject, {Context(), 0, Address(&settings)});
    }
    intptr_t SelectPopup(DrawEditStructure& settings, intptr_t command = 2020) {
        return Call(host::OrdSelectPopup, {Context(), command, 0, 0, Address(&settings), 0, 0});
    }
    // A record as the host hands it to CreateObject: its own bytes in the
    // header, the rest of no meaning yet.
    static DrawEditStructure NewRecord() {
        DrawEditStructure settings;
        memset(&settings, 0x5A, sizeof settings);
        settings.Header.Size = sizeof settings;
        settings.Header.Version = 1;
        return settings;
    }
    static DrawEditStructure Stored(int16_t width, int16_t height, int32_t border, int16_t mode) {
        DrawEditStructure settings;
        const std::vector<uint8_t> bytes = DrawSettings(width, height, border, mode);
        memcpy(&settings, bytes.data(), sizeof settings);
        return settings;
    }

    // --- the editor's picture ------------------------------------------------
    Surface* EditorSurface() { return Morvane::GetWindowSurface(host.Editor()->EditorWindowId, 0); }
    void ClearEditor() { Morvane::FillSurface(EditorSurface(), kEditorBackground); }
    void Display(DrawEditStructure& settings, RECT rect) {
        Call(host::OrdEditorDisplay, {Context(), 0, 0, Address(&settings), Address(&rect)});
    }
    Colour EditorPixel(int x, int y) {
        Colour colour = 0xDEADBEEF;
        Morvane::GetPixel(EditorSurface(), x, y, &colour);
        return colour;
    }
    // Where (x, y) of a w x h stretch of the editor picture falls in the
    // picture itself: the stand-in library's nearest-neighbour rule.
    Colour StretchedPicture(int x, int y, int w, int h) {
        if (!picture.Width()) {
            picture.Create(1, 1, 24);
            Morvane::LoadImageResource(picture, plugin.Module(), 103, 1);
        }
        return picture.At(x * picture.Width() / w, y * picture.Height() / h);
    }
    // The mismatches between the rectangle's inside (shrunk by one pixel)
    // and the picture stretched over it.
    int PictureMismatches(const RECT& r) {
        const int w = r.right - r.left - 2, h = r.bottom - r.top - 2;
        int mismatches = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (EditorPixel(r.left + 1 + x, r.top + 1 + y) != StretchedPicture(x, y, w, h)) ++mismatches;
        return mismatches;
    }
    // The colours found on the outermost ring of the rectangle.
    std::vector<Colour> RingColours(const RECT& r) {
        std::vector<Colour> colours;
        auto add = [&](int x, int y) {
            const Colour c = EditorPixel(x, y);
            if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
        };
        for (int x = r.left; x < r.right; ++x) add(x, r.top), add(x, r.bottom - 1);
        for (int y = r.top; y < r.bottom; ++y) add(r.left, y), add(r.right - 1, y);
        return colours;
    }

    test_support::TestSurface picture;
    std::string shownState;
    bool openAfterHelp = false;
};

TEST_F(DrawEditorTest, ANewObjectOpensOnTheDefaultsAndTakesTheAnswers) {
    const struct {
        Answer answer;
        int32_t border;
        int16_t mode;
    } cases[] = {
        {{false, 0}, 0, 0}, {{true, 2}, 1, 2}, {{true, -1}, 1, 3},  // no paper choice checked
    };
    for (const auto& c : cases) {
        DrawEditStructure settings = NewRecord();
        AnswerNextDialog(c.answer);
        EXPECT_EQ(CreateObject(settings), 0);
        EXPECT_EQ(shownState, "0 0");  // 100 x 100, no border, opaque
        EXPECT_EQ(settings.Width, 100);
        EXPECT_EQ(settings.Height, 100);
        EXPECT_EQ(settings.Border, c.border);
        EXPECT_EQ(settings.PaperMode, c.mode);
        EXPECT_EQ(settings.Header.HostBytes[0], 0x5A);  // the host's bytes stay
    }
}

TEST_F(DrawEditorTest, CancelAtCreationCancelsItAndKeepsTheDefaults) {
    DrawEditStructure settings = NewRecord();
    AnswerNextDialog({true, 2, IDCANCEL});
    EXPECT_EQ(CreateObject(settings), -1);
    EXPECT_EQ(settings.Width, 100);
    EXPECT_EQ(settings.Height, 100);
    EXPECT_EQ(settings.Border, 0);
    EXPECT_EQ(settings.PaperMode, 0);
}

TEST_F(DrawEditorTest, ThePopupCommandReopensTheDialogOnTheRecord) {
    const struct {
        int32_t border;
        int16_t mode;
        const char* shown;
        Answer answer;
        int16_t storedMode;
    } cases[] = {
        {0, 0, "0 0", {true, 1}, 1},
        {7, 2, "1 2", {false, 0}, 0},
        // A damaged mode opens with no choice checked, and stays so when
        // none is chosen.
        {0, 3, "0 none", {false, 2}, 2},
        {1, -1, "1 none", {true, -1}, 3},
    };
    for (const auto& c : cases) {
        DrawEditStructure settings = Stored(64, 48, c.border, c.mode);
        AnswerNextDialog(c.answer);
        EXPECT_EQ(SelectPopup(settings), 4);
        EXPECT_EQ(shownState, c.shown) << c.border << " " << c.mode;
        EXPECT_EQ(settings.Border, c.answer.border ? 1 : 0);
        EXPECT_EQ(settings.PaperMode, c.storedMode);
        EXPECT_EQ(settings.Width, 64);
        EXPECT_EQ(settings.Height, 48);
    }

    // Other commands show nothing.
    bool shown = false;
    host.OnNextDialog([&shown](HWND dialog) {
        shown = true;
        host::PressDialogButton(dialog, IDCANCEL);
    });
    DrawEditStructure settings = Stored(64, 48, 0, 0);
    for (intptr_t command : {2004, 2019, 2021, 0x10000 + 2020}) EXPECT_EQ(SelectPopup(settings, command), 0);
    EXPECT_FALSE(shown);
    host.OnNextDialog(nullptr);
}

TEST_F(DrawEditorTest, HelpKeepsTheDialogOpenAndTheRecordUnchanged) {
    DrawEditStructure settings = Stored(64, 48, 1, 2);
    AnswerNextDialog({false, 0, IDCANCEL, true});
    EXPECT_EQ(SelectPopup(settings), 0);
    EXPECT_TRUE(openAfterHelp);
    const std::vector<intptr_t> help = {0, 1, 136455};
    EXPECT_EQ(g_helpRequests, (std::vector<std::vector<intptr_t>>{help, help, help}));
    EXPECT_EQ(settings.Border, 1);
    EXPECT_EQ(settings.PaperMode, 2);

    // After help the dialog still takes the answers.
    AnswerNextDialog({false, 0, IDOK, true});
    EXPECT_EQ(SelectPopup(settings), 4);
    EXPECT_TRUE(openAfterHelp);
    EXPECT_EQ(settings.Border, 0);
    EXPECT_EQ(settings.PaperMode, 0);
}

TEST_F(DrawEditorTest, AnOldRecordBecomesACurrentOne) {
    struct OldRecord {
        EditStructureHeader Header;
        int16_t Width, Height;
    } old = {{12, {1, 2, 3, 4}, 0}, 64, 48};
    HGLOBAL converted = reinterpret_cast<HGLOBAL>(Call(host::OrdUpdateEditStructure, {Context(), Address(&old)}));
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(GlobalSize(converted), 18u);
    const DrawEditStructure* settings = static_cast<const DrawEditStructure*>(GlobalLock(converted));
    EXPECT_EQ(settings->Header.Size, 18);
    EXPECT_EQ(settings->Header.Version, 1);
    EXPECT_EQ(std::vector<uint8_t>(settings->Header.HostBytes, settings->Header.HostBytes + 4),
              (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(settings->Width, 64);
    EXPECT_EQ(settings->Height, 48);
    EXPECT_EQ(settings->Border, 0);
    EXPECT_EQ(settings->PaperMode, 0);
    GlobalUnlock(converted);
    GlobalFree(converted);

    // Current records, and records of a later version, stay as they are.
    for (uint16_t version : {1, 2, 0x7FFF}) {
        DrawEditStructure current = Stored(64, 48, 1, 1);
        current.Header.Version = version;
        EXPECT_EQ(Call(host::OrdUpdateEditStructure, {Context(), Address(&current)}), 0) << version;
    }
}

HGLOBAL WINAPI NoMemory(UINT, SIZE_T) { return nullptr; }

TEST(DrawSettingsConversion, WithoutMemoryThereIsNone) {
    // The host keeps the old record.
    struct {
        EditStructureHeader Header;
        int16_t Width, Height;
    } old = {{12, {}, 0}, 30, 20};
    EXPECT_EQ(ConvertOldSettings(&old, NoMemory), nullptr);
    EXPECT_EQ(old.Header.Version, 0);
    EXPECT_EQ(old.Header.Size, 12);
}

TEST_F(DrawEditorTest, SizesFromTheEditorAndTheRectangle) {
    DrawEditStructure settings = Stored(100, 100, 0, 0);
    const int16_t resized[4] = {0, 0, 300, 20};
    Call(host::OrdModifyObject, {Context(), Address(&settings), 0, 0, 1, Address(resized)});
    EXPECT_EQ(settings.Width, 100);  // another change kind: nothing taken
    EXPECT_EQ(Call(host::OrdModifyObject, {Context(), Address(&settings), 0, 0, 0, Address(resized)}), 0);
    EXPECT_EQ(settings.Width, 300);
    EXPECT_EQ(settings.Height, 20);

    const struct {
        int16_t width, height;
        LONG right, bottom;
    } cases[] = {{300, 20, 310, 40}, {0, 0, 10, 20}, {-5, -32768, 5, 20 - 32768}};
    for (const auto& c : cases) {
        const int16_t size[4] = {0, 0, c.width, c.height};
        Call(host::OrdModifyObject, {Context(), Address(&settings), 0, 0, 0, Address(size)});
        RECT rect = {10, 20, 0, 0};
        Call(host::OrdGetObjectRect, {Context(), Address(&rect), 0, Address(&settings)});
        EXPECT_EQ(rect.right, c.right) << c.width;
        EXPECT_EQ(rect.bottom, c.bottom) << c.height;
    }
}

TEST_F(DrawEditorTest, ThePictureIsStretchedInsideTheRectangle) {
    DrawEditStructure settings = Stored(300, 20, 0, 0);
    const RECT wide = {40, 30, 340, 50};  // 300 x 20: the picture at 298 x 18
    ClearEditor();
    Display(settings, wide);
    EXPECT_EQ(PictureMismatches(wide), 0);
    // Without a border the outermost ring is left as the editor drew it.
    EXPECT_EQ(RingColours(wide), std::vector<Colour>{kEditorBackground});
    EXPECT_EQ(EditorPixel(39, 30), kEditorBackground);
    EXPECT_EQ(EditorPixel(340, 49), kEditorBackground);
    EXPECT_EQ(EditorPixel(100, 50), kEditorBackground);

    // The picture is loaded again at each display, at any size.
    const RECT square = {10, 60, 110, 160};
    Display(settings, square);
    EXPECT_EQ(PictureMismatches(square), 0);
    EXPECT_EQ(PictureMismatches(wide), 0);
}

TEST_F(DrawEditorTest, ABorderIsAWhiteRectangleWithABlackOutline) {
    DrawEditStructure settings = Stored(50, 40, 1, 0);
    const RECT rect = {20, 10, 70, 50};
    ClearEditor();
    Display(settings, rect);
    EXPECT_EQ(RingColours(rect), std::vector<Colour>{0x000000});
    EXPECT_EQ(PictureMismatches(rect), 0);
    EXPECT_EQ(EditorPixel(19, 10), kEditorBackground);
    EXPECT_EQ(EditorPixel(70, 49), kEditorBackground);

    // Too small for the picture: the outline alone.
    const RECT small = {100, 10, 102, 12};
    Display(settings, small);
    EXPECT_EQ(RingColours(small), std::vector<Colour>{0x000000});
    EXPECT_EQ(EditorPixel(102, 11), kEditorBackground);
}

TEST_F(DrawEditorTest, AnEmptyOrInvertedRectangleShowsNothing) {
    for (int32_t border : {0, 1}) {
        DrawEditStructure settings = Stored(0, 0, border, 0);
        ClearEditor();
        const RECT rects[] = {{50, 50, 50, 50}, {50, 50, 50, 90}, {50, 50, 45, 40}, {50, 50, 51, 20}};
        for (const RECT& rect : rects) Display(settings, rect);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) ASSERT_EQ(EditorPixel(x, y), kEditorBackground) << x << "," << y;
    }
}

TEST_F(DrawEditorTest, TheDescriptionNamesTheObjectWithinItsBuffer) {
    auto describe = [this](const std::string& name) {
        std::vector<char> buffer(512, '#');
        Call(host::OrdGetDesc, {Context(), Address(buffer.data()), 0, Address(name.c_str()), 0, 0});
        return buffer;
    };
    std::vector<char> text = describe("Canvas 1");
    EXPECT_STREQ(text.data(), " Canvas 1 : draw object");

    // A long name is cut so that the whole text fits 128 bytes and still
    // ends with what it is; nothing after them is written.
    const std::string longName(300, 'n');
    text = describe(longName);
    const std::string expected = " " + std::string(127 - 15, 'n') + " : draw object";
    ASSERT_EQ(expected.size(), 127u);
    EXPECT_STREQ(text.data(), expected.c_str());
    EXPECT_EQ(std::count(text.begin() + 128, text.end(), '#'), 512 - 128);

    text = describe("");
    EXPECT_STREQ(text.data(), "  : draw object");
}

TEST_F(DrawEditorTest, MakeIconCopiesTheIconAndTheRestAnswersZero) {
    HMODULE module = plugin.Module();
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(400), MAKEINTRESOURCEA(2));
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(SizeofResource(module, found), 616u);
    const uint8_t* icon = static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
    std::vector<uint8_t> buffer(700, 0xEE);
    EXPECT_EQ(Call(host::OrdMakeIcon, {Context(), Address(buffer.data()), 0, 0, 0}), 0);
    EXPECT_TRUE(std::equal(icon, icon + 616, buffer.begin()));
    EXPECT_EQ(std::count(buffer.begin() + 616, buffer.end(), 0xEE), 700 - 616);

    EXPECT_EQ(Call(host::OrdLoadObject, {Context(), 0, 0, 0}), 0);
    EXPECT_EQ(Call(host::OrdGetObjectCursor, {Context(), 0, 0, 0}), 0);
    EXPECT_EQ(Call(host::OrdRebuildExt, {0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(Call(host::OrdIsTransparent, {0, 0, 0, 0, 0}), 0);
    // AppendPopup adds nothing to the editor's menu.
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 2004, "Host command");
    Call(host::OrdAppendPopup, {Context(), Address(popup), 0, 0, 0});
    EXPECT_EQ(GetMenuItemCount(popup), 1);
    DestroyMenu(popup);
}

}  // namespace
}  // namespace draw_test
