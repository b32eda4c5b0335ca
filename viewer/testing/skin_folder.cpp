/*
 * Builds a throwaway skin folder on disk and points TESMERA_FOLDER at it, then undoes both on
 * destruction. The constructor makes the directories, fills them through WriteBitmap with the
 * colours SkinColour gives, and only then changes the environment. Tests may afterwards overwrite
 * or remove single files, since the destructor deletes whatever files it finds in System.
 */
#include "testing/skin_folder.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

const char* const kSkinFiles[9] = {"Red_OFF.bmp",      "Red_On.bmp",     "AgrandMAX_OFF.bmp",
                                   "AgrandMAX_On.bmp", "Agrand_OFF.bmp", "Agrand_On.bmp",
                                   "Quit_OFF.bmp",     "Quit_ON.bmp",    "AppTitre.bmp"};

COLORREF SkinColour(const std::string& name) {
    // Paired by index with kSkinFiles, so both lists must keep the same order and length.
    static const COLORREF colours[9] = {RGB(0, 128, 0),   RGB(0, 255, 0),  RGB(0, 0, 160),
                                        RGB(60, 60, 255), RGB(128, 64, 0), RGB(255, 160, 0),
                                        RGB(128, 0, 0),   RGB(255, 0, 0),  RGB(0, 200, 200)};
    for (int i = 0; i < 9; ++i) {
        if (_stricmp(name.c_str(), kSkinFiles[i]) == 0) return colours[i];
    }
    // An unknown name gets a near-black that none of the listed bitmaps uses.
    return RGB(10, 10, 10);
}

namespace {

// Low byte first, as the bitmap headers need: 24 is written as 18 00 in hex.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 16 x 16 24-bit bitmap: magenta with an 8 x 8 square in the middle.
std::vector<uint8_t> SquareBitmap(COLORREF colour) {
    const int size = 16;
    // 16 * 3 = 48 is already a multiple of 4, so rows need no padding; another size might.
    const uint32_t rowBytes = size * 3;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // File size: 54 bytes of headers plus 48 * 16 = 768 of pixels, 822 in all.
    Put32(out, 54 + rowBytes * size);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, size);
    Put32(out, size);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, rowBytes * size);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixels 4 to 11 each way leave a margin of 4 on all sides, so the bottom-up row order
            // of the format makes no difference.
            bool inside = x >= 4 && x < 12 && y >= 4 && y < 12;
            COLORREF c = inside ? colour : RGB(255, 0, 255);
            // Bitmap pixels are stored blue, green, red.
            out.push_back(GetBValue(c));
            out.push_back(GetGValue(c));
            out.push_back(GetRValue(c));
        }
    }
    return out;
}

}  // namespace

SkinFolder::SkinFolder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int counter = 0;
    path_ =
        std::string(temp) + "tesmera-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter) + "\\";
    // Creation also fails if the directory exists, so a leftover folder is never reused. Throwing
    // here skips the destructor, but the environment is still untouched.
    if (!CreateDirectoryA(path_.c_str(), nullptr) || !CreateDirectoryA((path_ + "System").c_str(), nullptr)) {
        throw std::runtime_error("cannot make the skin folder " + path_);
    }
    for (const char* name : kSkinFiles) WriteBitmap(name, SkinColour(name));

    char previous[4096];
    DWORD length = GetEnvironmentVariableA("TESMERA_FOLDER", previous, sizeof(previous));
    hadFolder_ = length > 0 && length < sizeof(previous);
    if (hadFolder_) previousFolder_.assign(previous, length);
    SetEnvironmentVariableA("TESMERA_FOLDER", path_.c_str());
}

SkinFolder::~SkinFolder() {
    SetEnvironmentVariableA("TESMERA_FOLDER", hadFolder_ ? previousFolder_.c_str() : nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path_ + "System\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // Skips "." and "..", which the search also returns.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((path_ + "System\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // A directory must be empty to be removed, hence files first, then System, then its parent.
    RemoveDirectoryA((path_ + "System").c_str());
    // A read-only attribute on the folder would make the removal fail.
    SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryA(path_.c_str());
}

void SkinFolder::WriteIni(const std::string& text) {
    // Opening truncates, so a second call replaces the earlier text; binary mode keeps line
    // endings as given.
    std::ofstream file(path_ + "System\\Param.ini", std::ios::binary);
    file << text;
}

void SkinFolder::WriteBitmap(const std::string& name, COLORREF colour) {
    std::vector<uint8_t> bytes = SquareBitmap(colour);
    std::ofstream file(path_ + "System\\" + name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void SkinFolder::Remove(const std::string& name) { DeleteFileA((path_ + "System\\" + name).c_str()); }
