// The demo scenes demo/glimmet.txt and demo/glimmet_editor.txt, played
// through the player from their own folder, print what
// demo/glimmet.expected and demo/glimmet_editor.expected
// hold, line for line. The scenes' `save` lines are left out and the icon
// they write goes to the temporary folder: the test writes nothing into the
// source tree.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "play_lines.h"

namespace {

std::string TemporaryPath(const char* name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

// The scene's lines, with nothing written into the demo folder.
std::vector<std::string> SceneWithoutFiles(const std::string& scene) {
    std::vector<std::string> script;
    for (std::string line : player::ReadLines(GLIMMET_DEMO_FOLDER + scene)) {
        if (line.compare(0, 5, "save ") == 0) continue;
        if (line.compare(0, 10, "edit icon ") == 0) {  // edit icon ALIAS PATH [ID]
            const size_t path = line.find(' ', 10) + 1;
            const size_t end = line.find(' ', path);
            line.replace(path, end == std::string::npos ? std::string::npos : end - path,
                         TemporaryPath("demo_icon.bmp"));
        }
        script.push_back(line);
    }
    return script;
}

std::vector<std::string> PlayFromTheDemoFolder(const std::vector<std::string>& script) {
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    if (!SetCurrentDirectoryA(GLIMMET_DEMO_FOLDER)) throw std::runtime_error("cannot enter the demo folder");
    std::vector<std::string> printed;
    try {
        printed = player::PlayLines(script);
    } catch (...) {
        SetCurrentDirectoryA(previous);
        throw;
    }
    SetCurrentDirectoryA(previous);
    return printed;
}

TEST(GlimmetDemo, PlaysAsExpected) {
    const std::vector<std::string> script = SceneWithoutFiles("glimmet.txt");
    ASSERT_FALSE(script.empty());
    EXPECT_EQ(PlayFromTheDemoFolder(script), player::ReadLines(GLIMMET_DEMO_EXPECTED));
}

TEST(GlimmetDemo, TheEditorScenePlaysAsExpected) {
    const std::vector<std::string> script = SceneWithoutFiles("glimmet_editor.txt");
    ASSERT_FALSE(script.empty());
    EXPECT_EQ(PlayFromTheDemoFolder(script), player::ReadLines(GLIMMET_EDITOR_DEMO_EXPECTED));
}

}  // namespace
