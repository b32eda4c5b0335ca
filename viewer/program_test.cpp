// The built program, started on its own on a hidden skin folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "components/conversion.h"
#include "gdi_scope.h"
#include "testing/browser_log.h"
#include "testing/skin_folder.h"

namespace {

std::string ProgramPath() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path, length);
    return file.substr(0, file.find_last_of('\\') + 1) + "Tesmera.exe";
}

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindPage(HWND window, LPARAM found) {
    wchar_t name[64] = {0};
    GetClassNameW(window, name, 64);
    if (wcscmp(name, L"StandInBrowserPage") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

COLORREF ScreenPixel(int x, int y) {
    const WindowDc screen(nullptr);
    return GetPixel(screen.get(), x, y);
}

// Waits for a condition that another process brings about; false when it
// has not come after a generous while.
template <class Condition>
bool WaitFor(Condition condition) {
    for (int i = 0; i < 600; ++i) {
        if (condition()) return true;
        Sleep(50);
    }
    return false;
}

TEST(Program, ShowsItsSkinnedWindowAndPageAndKeepsRunning) {
    SkinFolder skin;
    BrowserLog browser;
    skin.WriteIni(
        "[SKIN]\r\nTitre=Essai du programme\r\nCTitre1=clNavy\r\nCTitre2=clNavy\r\nCBordure=clMaroon\r\n"
        "[FILE]\r\nDirFile=page.htm\r\n");
    SetFileAttributesA(skin.Path().c_str(), FILE_ATTRIBUTE_HIDDEN);

    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION program{};
    std::string command = "\"" + ProgramPath() + "\"";
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program))
        << ProgramPath();

    Search search{program.dwProcessId, nullptr};
    bool shown = WaitFor([&] {
        search.found = nullptr;
        EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    ASSERT_TRUE(shown);
    HWND window = search.found;
    // Above the windows of the other test programs sharing the display, whose
    // pixels would otherwise be read off the screen in its place.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // Centred on the 1280 x 1024 screen when first shown.
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, (1280 - 688) / 2);
    EXPECT_EQ(r.top, (1024 - 438) / 2);
    // The bar lies inside the band of 2 and the panel's bevel of 1.
    const int barLeft = r.left + 3, barTop = r.top + 3;
    EXPECT_TRUE(WaitFor([&] { return ScreenPixel(barLeft + 400, barTop + 5) == 0x800000; }));
    for (int y = 0; y < 26; y += 5) EXPECT_EQ(ScreenPixel(barLeft + 400, barTop + y), 0x800000u) << "row " << y;
    EXPECT_EQ(ScreenPixel(r.left, r.top + 200), 0x000080u);  // the edge band
    int white = 0;
    for (int x = 27; x < 200; ++x) {
        for (int y = 4; y < 22; ++y) white += ScreenPixel(barLeft + x, barTop + y) == 0xFFFFFF;
    }
    EXPECT_GT(white, 20);  // the caption

    // The page area: the browser control, asked for the page beside the program.
    const std::wstring address = FromAnsi(skin.Path() + "page.htm");
    EXPECT_EQ(browser.Addresses(), std::vector<std::wstring>{address});
    HWND page = nullptr;
    EnumChildWindows(window, FindPage, reinterpret_cast<LPARAM>(&page));
    ASSERT_NE(page, nullptr);
    RECT area;
    GetWindowRect(page, &area);
    EXPECT_EQ(area.left, r.left + 3);     // inside the band and the bevel
    EXPECT_EQ(area.top, r.top + 3 + 26);  // below the title bar
    // The control paints its area on its own time: wait for it first.
    const POINT probes[] = {{10, 100}, {300, 200}, {600, 350}};
    WaitFor([&] {
        for (POINT p : probes)
            if (ScreenPixel(area.left + p.x, area.top + p.y) != PageColour(address, p.x, p.y)) return false;
        return true;
    });
    for (POINT p : probes) {
        EXPECT_EQ(ScreenPixel(area.left + p.x, area.top + p.y), PageColour(address, p.x, p.y)) << p.x << "," << p.y;
    }

    // The taskbar shows the application title, whatever the caption says.
    wchar_t text[64] = {0};
    GetWindowTextW(window, text, 64);
    EXPECT_STREQ(text, L"Varkel View");

    EXPECT_EQ(WaitForSingleObject(program.hProcess, 1000), static_cast<DWORD>(WAIT_TIMEOUT)) << "still running";
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(program.hProcess, 30000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD status = 99;
    GetExitCodeProcess(program.hProcess, &status);
    EXPECT_EQ(status, 0u);
    CloseHandle(program.hThread);
    CloseHandle(program.hProcess);
}

}  // namespace
