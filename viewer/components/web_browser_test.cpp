// The window's browser control, run for real against the stand-in control
// registered in the test prefix: activation in its site, the page's address,
// the size that follows the window, the keyboard filter and the release.
#include "components/web_browser.h"

#include "components/conversion.h"
#include "components/gdi_color.h"
#include "testing/window_test.h"

namespace {

class Browser : public WindowTest {
protected:
    HWND Page() { return PageWindow(form->WebBrowser1->Handle()); }
    std::wstring Address() { return FromAnsi(skin.Path() + "pages\\index.htm"); }
    void SetUp() override {
        WindowTest::SetUp();
        skin.WriteIni("[FILE]\r\nDirFile=pages\\index.htm\r\n");
    }
};

// Offers a key message for the page to the application's filters, as the
// program's message loop does before dispatching it.
bool OfferKey(HWND target, WPARAM key) {
    MSG message{target, WM_KEYDOWN, key, 0, 0, {0, 0}};
    return Application::Instance().FilterMessage(message);
}

std::string Rect(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

TEST_F(Browser, IsActivatedInPlaceInItsSiteThenAskedForThePage) {
    Create();
    std::vector<std::string> lines = browser.Lines();
    // The window is made at no size; it is laid out after the control came up.
    const std::vector<std::string> activation = {
        "CreateInstance IOleObject",
        "QueryInterface IOleObject -> S_OK",
        "IOleObject.SetClientSite site -> S_OK",
        "IOleObject.DoVerb -5 (in-place activate) 0,0,0,0; site: IOleInPlaceSite S_OK, CanInPlaceActivate S_OK, "
        "OnInPlaceActivate S_OK, GetWindow S_OK (the window DoVerb gave), GetWindowContext S_OK 0,0,0,0 clip "
        "0,0,0,0 with a frame (the top-level window) -> S_OK",
        "QueryInterface IOleInPlaceObject -> S_OK",
        "QueryInterface IWebBrowser2 -> S_OK",
    };
    ASSERT_GE(lines.size(), activation.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + activation.size()), activation);
    // One page: the address whole (a string of its length, no more), every
    // other argument empty.
    const std::string address = skin.Path() + "pages\\index.htm";
    EXPECT_EQ(browser.Calls("IWebBrowser2.Navigate "),
              std::vector<std::string>{"IWebBrowser2.Navigate Flags=empty TargetFrameName=empty PostData=empty "
                                       "Headers=empty URL(" +
                                       std::to_string(address.size()) + ")=" + address + " -> S_OK"});
}

TEST_F(Browser, PaintsThePageAreaWithThePatternOfItsAddress) {
    TForm1& f = Open();
    HWND page = Page();
    ASSERT_NE(page, nullptr);
    RECT area{}, client{};
    GetClientRect(page, &area);
    GetClientRect(f.WebBrowser1->Handle(), &client);
    EXPECT_EQ(Rect(area), Rect(client));
    EXPECT_EQ(browser.Calls("IOleInPlaceObject.SetObjectRects").back(),
              "IOleInPlaceObject.SetObjectRects " + Rect(client) + " clip " + Rect(client) + " -> S_OK");
    for (POINT p : {POINT{5, 100}, POINT{100, 100}, POINT{300, 200}, POINT{client.right - 1, client.bottom - 1}}) {
        EXPECT_EQ(PixelOf(page, p.x, p.y), PageColour(Address(), p.x, p.y)) << p.x << "," << p.y;
    }
}

TEST_F(Browser, FollowsTheWindowWhenItIsResized) {
    TForm1& f = Open();
    f.SetBounds(f.Left(), f.Top(), 500, 300);
    PumpMessages();
    RECT client{}, area{};
    GetClientRect(f.WebBrowser1->Handle(), &client);
    GetClientRect(Page(), &area);
    EXPECT_EQ(client.right, 500 - 2 * 2 - 2);
    EXPECT_EQ(Rect(area), Rect(client));
    EXPECT_EQ(browser.Calls("IOleInPlaceObject.SetObjectRects").back(),
              "IOleInPlaceObject.SetObjectRects " + Rect(client) + " clip " + Rect(client) + " -> S_OK");
}

TEST_F(Browser, OffersKeysForThePageToTheControlOnceItIsActive) {
    Open();
    HWND page = Page();
    ASSERT_NE(page, nullptr);
    // Before the user clicks into the page the control has no active object.
    EXPECT_FALSE(OfferKey(page, 'A'));
    EXPECT_TRUE(browser.Calls("IOleInPlaceActiveObject.TranslateAccelerator").empty());

    SendMouse(page, WM_LBUTTONDOWN, 50, 50, MK_LBUTTON);
    SendMouse(page, WM_LBUTTONUP, 50, 50);
    EXPECT_EQ(
        browser.Calls("page pressed"),
        std::vector<std::string>{"page pressed: UI activation; site: OnUIActivate S_OK, frame: SetActiveObject S_OK"});
    // The control sees the key first; it takes none, so the loop dispatches it.
    EXPECT_FALSE(OfferKey(page, 'A'));
    // A key for a window outside the control is not its business.
    EXPECT_FALSE(OfferKey(form->Panel1->Handle(), 'B'));
    EXPECT_EQ(browser.Calls("IOleInPlaceActiveObject.TranslateAccelerator"),
              std::vector<std::string>{
                  "IOleInPlaceActiveObject.TranslateAccelerator WM_KEYDOWN 0x41 to the page -> S_FALSE"});
}

TEST_F(Browser, IsDeactivatedClosedAndLetGoWithTheWindow) {
    Open();
    form.reset();
    std::vector<std::string> lines = browser.Lines();
    const std::vector<std::string> release = {
        "IOleInPlaceObject.InPlaceDeactivate; site: OnInPlaceDeactivate S_OK -> S_OK",
        "IOleObject.Close 1 -> S_OK",
        "IOleObject.SetClientSite none -> S_OK",
        "Release: the last reference; the control is gone",
    };
    ASSERT_GE(lines.size(), release.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - release.size(), lines.end()), release);
}

// A control that is missing, or that does not come up: the window opens all
// the same, with an empty page area, and the create step goes on to its end.
struct Refusal {
    const char* failing;   // what the stand-in is told to fail
    const char* lastCall;  // what it records last
};

class BrowserFailing : public Browser, public ::testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override {
        Browser::SetUp();
        SetEnvironmentVariableA("STANDIN_BROWSER_FAIL", GetParam().failing);
    }
    void TearDown() override {
        Browser::TearDown();
        SetEnvironmentVariableA("STANDIN_BROWSER_FAIL", nullptr);
    }
};

TEST_P(BrowserFailing, LeavesTheWindowWorkingWithAnEmptyPageArea) {
    TForm1& f = Open();
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_FALSE(f.WebBrowser1->HasControl());
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(browser.Addresses().empty());
    EXPECT_EQ(f.TailleBordure, 2);  // the last step ran
    RECT area{};
    GetClientRect(f.WebBrowser1->Handle(), &area);
    EXPECT_EQ(PixelOf(f.WebBrowser1->Handle(), area.right / 2, area.bottom / 2), ColorToRGB(clBtnFace));
    // A control that was made but did not come up is let go at once.
    std::vector<std::string> lines = browser.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), GetParam().lastCall);
}

INSTANTIATE_TEST_SUITE_P(Refusing, BrowserFailing,
                         ::testing::Values(Refusal{"create", "CreateInstance IOleObject -> E_FAIL (as asked)"},
                                           Refusal{"activate", "Release: the last reference; the control is gone"}));

}  // namespace
