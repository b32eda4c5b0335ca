// A window saved as a picture (the player's `dialog shot=PATH`).
#include "window_picture.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace player {
namespace {

std::string TemporaryPath(const char* name) {
    char folder[MAX_PATH] = {};
    // The folder comes back with its closing backslash, so the name can follow directly.
    GetTempPathA(sizeof(folder), folder);
    return std::string(folder) + name;
}

// A file that cannot be opened gives no bytes, just like an empty one; the test of failed saves
// relies on this.
std::vector<unsigned char> FileBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (FILE* file = fopen(path.c_str(), "rb")) {
        for (int c; (c = fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
        fclose(file);
    }
    return bytes;
}

// A shown popup window of a known size, destroyed with the scope.
struct ShownWindow {
    // A popup without border or caption is exactly as large as asked, so the picture must measure
    // 120 by 80.
    HWND handle = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 10, 10, 120, 80, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ~ShownWindow() { DestroyWindow(handle); }
};

TEST(WindowPicture, SavesTheWholeWindowAsA24BitBitmap) {
    ShownWindow window;
    ASSERT_NE(window.handle, nullptr);
    const std::string path = TemporaryPath("window_picture_test.bmp");
    ASSERT_TRUE(SaveWindowPicture(window.handle, path));

    const std::vector<unsigned char> bytes = FileBytes(path);
    // Deleted before the checks, so a failing one leaves no file behind.
    DeleteFileA(path.c_str());
    ASSERT_GE(bytes.size(), sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER header;
    // Copied out because the header starts at byte 14, which is not aligned for its 32-bit fields.
    memcpy(&header, bytes.data() + sizeof(BITMAPFILEHEADER), sizeof(header));
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(header.biWidth, 120);
    EXPECT_EQ(header.biHeight, 80);
    EXPECT_EQ(header.biBitCount, 24);
    // Rows of 120 * 3 bytes, already a multiple of 4.
    EXPECT_EQ(bytes.size(), sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + 120 * 3 * 80);
}

TEST(WindowPicture, WhatCannotBeSavedIsReportedAndWritesNothing) {
    ShownWindow window;
    ASSERT_NE(window.handle, nullptr);
    const std::string nowhere = TemporaryPath("no such folder\\picture.bmp");
    // The window itself can be captured; the save fails only when the file is to be opened,
    // because its folder does not exist.
    EXPECT_FALSE(SaveWindowPicture(window.handle, nowhere));
    EXPECT_TRUE(FileBytes(nowhere).empty());

    const std::string path = TemporaryPath("window_picture_none.bmp");
    // Without a window its rectangle cannot be read, so the save ends before any file is created.
    EXPECT_FALSE(SaveWindowPicture(nullptr, path));
    EXPECT_TRUE(FileBytes(path).empty());
}

}  // namespace
}  // namespace player
