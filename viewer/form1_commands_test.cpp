// Caption buttons, hover glyphs, double-clicks and the window menu.
#include <fstream>

#include "testing/window_test.h"

namespace {

// CLR_INVALID is no RGB colour, so a button without a glyph fails the comparison instead of having
// a pixel read from an empty bitmap.
COLORREF Centre(Bitmap& bitmap) { return bitmap.Empty() ? CLR_INVALID : bitmap.PixelAt(8, 8); }

// The title bar, icon and buttons have no window of their own, so mouse messages go to the panel,
// which picks the child under the point. Control positions are therefore used as the panel's
// client coordinates.
class Commands : public WindowTest {
protected:
    // The centre of a control of the panel, on the screen and in the panel.
    POINT ScreenCentre(Control& control) {
        POINT p{control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
        ClientToScreen(form->Panel1->Handle(), &p);
        return p;
    }
    // The pointer onto a control of the panel (or onto the bar when nullptr).
    void HoverOver(Control* control) {
        Control& target = control != nullptr ? *control : static_cast<Control&>(*form->BarTitre);
        POINT screen = ScreenCentre(target);
        // At the designed size the bar's centre is x = 1 + 341 = 342, so this gives 192, between
        // the icon's end at 26 and the first button at 607.
        if (control == nullptr) screen.x -= 150;  // a bare stretch of the bar
        PointerTo(screen.x, screen.y);
        // The pointer is placed in screen coordinates, but WM_MOUSEMOVE carries client
        // coordinates, so the point is converted back.
        POINT client = screen;
        ScreenToClient(form->Panel1->Handle(), &client);
        SendMouse(form->Panel1->Handle(), WM_MOUSEMOVE, client.x, client.y);
    }
    // A point of the control that nothing lies over (the icon covers the bar's left end).
    POINT BarePoint(Control& control) {
        if (&control == form->BarTitre.get()) return {control.Left() + 300, control.Top() + 10};
        return {control.Left() + 5, control.Top() + 5};
    }
    // The key flags of a button message tell what is held after the event, so the press carries
    // MK_LBUTTON and the release carries none.
    void ClickOn(Control& control) {
        POINT p = BarePoint(control);
        SendMouse(form->Panel1->Handle(), WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
        SendMouse(form->Panel1->Handle(), WM_LBUTTONUP, p.x, p.y);
    }
    // Sends the double-click message without a first press and release, so a double-click on the
    // icon does not open its modal menu on the way.
    void DoubleClickOn(Control& control) {
        POINT p = BarePoint(control);
        SendMouse(form->Panel1->Handle(), WM_LBUTTONDBLCLK, p.x, p.y, MK_LBUTTON);
        // The double-click may have closed the window and taken the panel with it; the release is
        // sent only while there is still a window to get it.
        if (form->Handle() != nullptr) SendMouse(form->Panel1->Handle(), WM_LBUTTONUP, p.x, p.y);
    }
};

// The path runs from the bar's double-click through Agrandir's Click to AgrandirClick, which picks
// its branch from the current state. The second double-click therefore restores the designed width
// of 688.
TEST_F(Commands, ATitleBarDoubleClickMaximisesThenRestoresAndRenamesTheMenuItem) {
    TForm1& f = Open();
    EXPECT_EQ(f.Agrandir1->Caption(), L"Agrandissement");
    DoubleClickOn(*f.BarTitre);
    EXPECT_EQ(f.GetWindowState(), WindowState::Maximized);
    EXPECT_EQ(f.Agrandir1->Caption(), L"Restauration");
    PumpMessages();
    RECT r = WindowRect(f.Handle());
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXSCREEN));
    DoubleClickOn(*f.BarTitre);
    EXPECT_EQ(f.GetWindowState(), WindowState::Normal);
    EXPECT_EQ(f.Agrandir1->Caption(), L"Agrandissement");
    r = WindowRect(f.Handle());
    EXPECT_EQ(r.right - r.left, 688);
}

TEST_F(Commands, TheCaptionButtonsMinimiseMaximiseAndClose) {
    TForm1& f = Open();
    ClickOn(*f.Agrandir);
    EXPECT_EQ(f.GetWindowState(), WindowState::Maximized);
    ClickOn(*f.Agrandir);
    EXPECT_EQ(f.GetWindowState(), WindowState::Normal);
    ClickOn(*f.Reduire);
    EXPECT_EQ(f.GetWindowState(), WindowState::Minimized);
    // Minimised, the maximise command does nothing.
    f.Agrandir1->Click();
    EXPECT_EQ(f.GetWindowState(), WindowState::Minimized);
    EXPECT_EQ(f.Agrandir1->Caption(), L"Agrandissement");
    // No button or menu item leads out of the minimised state, so it is set directly before the
    // close button is tried.
    f.SetWindowState(WindowState::Normal);
    PumpMessages();
    ClickOn(*f.Fermer);
    EXPECT_EQ(f.Handle(), nullptr);
}

TEST_F(Commands, AnIconDoubleClickClosesTheWindow) {
    TForm1& f = Open();
    // Kept from before the close, as Handle() is null afterwards and IsWindow(nullptr) would be
    // false whatever had happened.
    HWND window = f.Handle();
    DoubleClickOn(*f.IconeTitre);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(Commands, MenuItemsActAsTheButtons) {
    TForm1& f = Open();
    f.Agrandir1->Click();
    EXPECT_EQ(f.GetWindowState(), WindowState::Maximized);
    EXPECT_EQ(f.Agrandir1->Caption(), L"Restauration");
    // Back to normal, so that minimising starts from there; the close item is then tried on a
    // minimised window.
    f.Agrandir1->Click();
    f.Rduire1->Click();
    EXPECT_EQ(f.GetWindowState(), WindowState::Minimized);
    f.Fermeture1->Click();
    EXPECT_EQ(f.Handle(), nullptr);
}

// One button in one window state, with the skin files expected on entering and on leaving it.
struct Hover {
    const char* button;
    bool maximised;
    const char* enter;
    const char* leave;
};

class HoverGlyph : public Commands, public ::testing::WithParamInterface<Hover> {};

TEST_P(HoverGlyph, IsReadFromTheSkinOnEnteringAndLeaving) {
    TForm1& f = Open();
    if (GetParam().maximised) {
        // Clicked in code and not with the mouse, so the pointer has not yet entered the button
        // when the hover part begins.
        f.Agrandir->Click();
        PumpMessages();
        PaintOnce(f.Handle());  // the buttons follow the new width
    }
    // Any name other than the first two selects Fermer, so a misspelt one would test the wrong
    // button.
    ImageButton* button = std::string(GetParam().button) == "Reduire"    ? f.Reduire.get()
                          : std::string(GetParam().button) == "Agrandir" ? f.Agrandir.get()
                                                                         : f.Fermer.get();
    HoverOver(button);
    // Checked before the glyph, to tell a pointer that missed the button from a file that was not
    // loaded.
    EXPECT_EQ(f.Panel1->Hovered(), button);
    EXPECT_EQ(Centre(button->Glyph()), SkinColour(GetParam().enter));
    // Moving onto the bar makes it the hovered child, which raises the button's exit event.
    HoverOver(nullptr);
    EXPECT_EQ(Centre(button->Glyph()), SkinColour(GetParam().leave));
    EXPECT_TRUE(errors.messages.empty());
}

// The AgrandMAX files belong to the normal window and the Agrand files to the maximised one.
INSTANTIATE_TEST_SUITE_P(Buttons, HoverGlyph,
                         ::testing::Values(Hover{"Reduire", false, "Red_On.bmp", "Red_OFF.bmp"},
                                           Hover{"Agrandir", false, "AgrandMAX_On.bmp", "AgrandMAX_OFF.bmp"},
                                           Hover{"Agrandir", true, "Agrand_On.bmp", "Agrand_OFF.bmp"},
                                           Hover{"Fermer", false, "Quit_ON.bmp", "Quit_OFF.bmp"}));

// AgrandirClick changes the state and the menu caption but loads no glyph. The button thus keeps
// the normal window's picture until its next enter event, which looks at the state again.
TEST_F(Commands, MaximisingKeepsTheGlyphUntilThePointerNextPasses) {
    TForm1& f = Open();
    DoubleClickOn(*f.BarTitre);
    PaintOnce(f.Handle());
    EXPECT_EQ(Centre(f.Agrandir->Glyph()), SkinColour("AgrandMAX_OFF.bmp"));
    HoverOver(f.Agrandir.get());
    EXPECT_EQ(Centre(f.Agrandir->Glyph()), SkinColour("Agrand_On.bmp"));
}

// The pointer has to leave in between, because the enter event comes only when the hovered child
// changes. The first hover has already loaded the old file, so a glyph kept from then would show
// here.
TEST_F(Commands, AGlyphIsReadAnewAtEveryHover) {
    TForm1& f = Open();
    HoverOver(f.Reduire.get());
    HoverOver(nullptr);
    skin.WriteBitmap("Red_On.bmp", RGB(9, 99, 199));
    HoverOver(f.Reduire.get());
    EXPECT_EQ(Centre(f.Reduire->Glyph()), RGB(9, 99, 199));
}

// The file is removed before the window opens, and exactly one message is expected after the
// hover, so opening must not report it. The failed load leaves the previous glyph in place.
TEST_F(Commands, AMissingHoverGlyphIsReportedAndTheButtonKeepsItsGlyph) {
    skin.Remove("Quit_ON.bmp");
    TForm1& f = Open();
    HoverOver(f.Fermer.get());
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(L"Quit_ON.bmp"), std::wstring::npos);
    EXPECT_EQ(Centre(f.Fermer->Glyph()), SkinColour("Quit_OFF.bmp"));
}

// What the open menu showed, read from inside its modal loop.
struct OpenMenu {
    RECT rect{};
    std::vector<std::wstring> items;
    std::vector<std::wstring> submenus;
};
// A global, since a timer callback has no argument through which the test could pass its own data.
OpenMenu g_seen;

// Items go into the given list, but those of a submenu always go into g_seen.submenus, one flat
// list in menu order: the two under Position, then the two under Plan.
void ReadItems(HMENU menu, std::vector<std::wstring>& into) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {0};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        // One less than the buffer, which starts out zeroed, so the text stays terminated even at
        // full length.
        info.cch = 127;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        // A separator has no text of its own and is recorded as the "-" it was made from.
        into.push_back((info.fType & MFT_SEPARATOR) ? L"-" : text);
        if (info.hSubMenu != nullptr) ReadItems(info.hSubMenu, g_seen.submenus);
    }
}

// Runs inside the menu's modal loop, which dispatches timer messages. Until a visible window of
// the system's menu class #32768 exists it returns with the timer still running, and the next tick
// tries again.
void CALLBACK LookAtTheMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND menuWindow = FindWindowW(L"#32768", nullptr);
    if (menuWindow == nullptr || !IsWindowVisible(menuWindow)) return;
    KillTimer(nullptr, timer);
    GetWindowRect(menuWindow, &g_seen.rect);
    HMENU menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    if (menu != nullptr) ReadItems(menu, g_seen.items);
    // Ends the modal loop with nothing chosen, which lets the click that opened the menu return.
    EndMenu();
}

TEST_F(Commands, AClickOnTheIconOpensTheWindowMenuBelowTheTitleBar) {
    TForm1& f = Open();
    f.SetBounds(200, 150, 688, 438);
    PumpMessages();
    // A window of another test program on the display that takes the
    // activation closes the menu before it is seen: the click is then tried
    // again.
    for (int attempt = 0; attempt < 5 && g_seen.items.empty(); ++attempt) {
        g_seen = OpenMenu();
        UINT_PTR timer = SetTimer(nullptr, 0, 50, LookAtTheMenu);
        ClickOn(*f.IconeTitre);  // returns when the menu has closed
        KillTimer(nullptr, timer);
    }

    EXPECT_EQ(g_seen.rect.left, 200 + 1);
    EXPECT_EQ(g_seen.rect.top, 150 + 27);
    EXPECT_EQ(g_seen.items, (std::vector<std::wstring>{L"Réduire", L"Agrandissement", L"-", L"Position", L"Plan", L"-",
                                                       L"Fermeture\tAlt+F4"}));
    EXPECT_EQ(g_seen.submenus, (std::vector<std::wstring>{L"Au centre du bureau", L"A l'origine du bureau",
                                                          L"Mettre en arrière plan", L"Mettre en premier plan"}));
    EXPECT_NE(f.Handle(), nullptr);  // nothing chosen, nothing done
}

struct Placement {
    SIZE size;
    POINT centred;
};

class CentreOnTheDesktop : public Commands, public ::testing::WithParamInterface<Placement> {};

// On a 1280 x 1024 screen, (1280 - 688) / 2 = 296 and (1024 - 438) / 2 = 293. For the larger
// window the differences are -221 and -177, and integer division cuts towards zero, giving -110
// and -88.
TEST_P(CentreOnTheDesktop, PlacesTheWindowInTheMiddleOfTheScreen) {
    TForm1& f = Open();
    f.SetBounds(10, 10, GetParam().size.cx, GetParam().size.cy);
    f.Aucentredubureau1->Click();
    RECT r = WindowRect(f.Handle());
    EXPECT_EQ(r.left, GetParam().centred.x);
    EXPECT_EQ(r.top, GetParam().centred.y);
    f.Aloriginedubureau1->Click();
    r = WindowRect(f.Handle());
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
}

// The screen under Xvfb is 1280 x 1024.
INSTANTIATE_TEST_SUITE_P(Sizes, CentreOnTheDesktop,
                         ::testing::Values(Placement{{688, 438}, {296, 293}},
                                           Placement{{1501, 1201}, {-110, -88}}));  // larger than the screen

// Whether `window` lies above `other` among the top-level windows.
bool Above(HWND window, HWND other) {
    // The walk goes from the top of the z-order downwards, so whichever of the two turns up first
    // is the higher; if neither does, the answer is false.
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == window) return true;
        if (w == other) return false;
    }
    return false;
}

TEST_F(Commands, ThePlanItemsSendTheWindowBackAndBringItFront) {
    TForm1& f = Open();
    HWND other = CreateWindowExW(0, L"STATIC", L"autre", WS_POPUP | WS_VISIBLE, 250, 250, 300, 200, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    PumpMessages();
    f.Mettreenarrireplan1->Click();
    EXPECT_TRUE(Above(other, f.Handle()));
    f.Mettreenpremierplan1->Click();
    EXPECT_TRUE(Above(f.Handle(), other));
    // HWND_TOP raises the window once, without the topmost style that would hold it above ordinary
    // windows from then on.
    EXPECT_FALSE(GetWindowLongW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    DestroyWindow(other);
}

}  // namespace
