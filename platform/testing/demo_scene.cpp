#include "demo_scene.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "play_lines.h"

namespace test_support {

void PlayDemoScene(const char* name) {
    SCOPED_TRACE(name);
    // Kept with the build, where the pictures can be looked at after a run.
    CreateDirectoryA(DEMO_OUTPUT_FOLDER, nullptr);
    const std::string scene = std::string(name) + ".txt", expected = std::string(name) + ".expected";
    EXPECT_EQ(player::PlayScene(DEMO_FOLDER, scene, DEMO_OUTPUT_FOLDER), player::ReadLines(DEMO_FOLDER + expected));
}

}  // namespace test_support
