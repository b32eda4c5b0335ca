#pragma once
// What the window tests share: a recorder in place of the error box, the
// stand-in browser's record of the calls it got, a skin folder, and helpers
// that paint the real window, read its pixels back and send it mouse messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "components/application.h"
#include "form1.h"
#include "testing/browser_log.h"
#include "testing/skin_folder.h"

class RecordedErrors : public ErrorReporter {
public:
    void Report(const std::wstring& title, const std::wstring& message) override { messages.push_back(message); }
    std::vector<std::wstring> messages;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the window on the skin folder as it stands; its create step runs.
    TForm1& Create();
    // Makes it, shows it centred on the desktop and lets it paint until it is done.
    TForm1& Open();

    std::unique_ptr<TForm1> form;
    SkinFolder skin;
    RecordedErrors errors;
    BrowserLog browser;
};

// Handles every message waiting, paints included; returns how many there were.
int PumpMessages();
// One paint of the whole window, as the system sends it.
void PaintOnce(HWND window);
// A pixel as the window shows it (client coordinates).
COLORREF PixelOf(HWND window, int x, int y);
// The mouse message at a client point of the window, sent as the system does.
void SendMouse(HWND window, UINT message, int x, int y, WPARAM keys = 0);
// Where the window will find the pointer on the screen (the real pointer
// stays where it is).
void PointerTo(int x, int y);
RECT WindowRect(HWND window);
