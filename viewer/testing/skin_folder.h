#pragma once
// A skin folder made for one test under the temp folder: "System\" with every
// skin bitmap and, when asked, a Param.ini. Each bitmap is a square of its
// own colour on magenta, so a test tells from one pixel which file shows.
// While it lives, TESMERA_FOLDER names it, so the window reads it.
#include <windows.h>

#include <string>

class SkinFolder {
public:
    SkinFolder();
    ~SkinFolder();
    SkinFolder(const SkinFolder&) = delete;
    SkinFolder& operator=(const SkinFolder&) = delete;

    // The folder, ending in "\".
    const std::string& Path() const { return path_; }
    // Writes System\Param.ini with these lines.
    void WriteIni(const std::string& text);
    // A bitmap of System\ (e.g. "Red_On.bmp"): its square drawn in `colour`.
    void WriteBitmap(const std::string& name, COLORREF colour);
    void Remove(const std::string& name);

private:
    std::string path_;
    std::string previousFolder_;
    bool hadFolder_ = false;
};

// The colour a fresh skin folder gives each of its bitmaps.
COLORREF SkinColour(const std::string& name);

// The names of the skin bitmaps as they lie on disk.
extern const char* const kSkinFiles[9];
