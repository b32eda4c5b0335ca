/*
 * Prepares the test program to run the drawing code without a loaded plug-in, and supplies
 * settings records, a context and a paper whose pixels and invalidated rectangles tests can read.
 * The environment is set up once before the tests run, so they need no set-up of the module
 * themselves.
 */
#include "draw_test_support.h"

#include <gtest/gtest.h>

#include "plugin_module.h"

void PluginProcessAttach();

namespace {

// The core is linked into the test program with the plug-in's resources:
// its module is the program, and the module mutex is made here.
class DrawEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        SetPluginModule(GetModuleHandleA(nullptr));
        PluginProcessAttach();
    }
};

// Registered during static initialisation, before the tests start; GoogleTest owns the object and
// deletes it.
const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new DrawEnvironment);

}  // namespace

std::vector<uint8_t> DrawSettings(int16_t width, int16_t height, int32_t border, int16_t mode) {
    // Zeroed first, so the fields not set below reach the reader as 0.
    DrawEditStructure settings = {};
    settings.Header.Size = sizeof settings;
    settings.Header.Version = 1;
    settings.Width = width;
    settings.Height = height;
    settings.Border = border;
    settings.PaperMode = mode;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&settings);
    return std::vector<uint8_t>(bytes, bytes + sizeof settings);
}

TestContext::TestContext() { FirstPaperSetup(context); }

TestPaper::TestPaper(DrawContext& owner, int32_t width, int32_t height) : Paper(owner) {
    Morvane::CreateSurface(&surface, width, height, owner.prototype);
    Morvane::FillSurface(&surface, 0);
}

void TestPaper::Invalidate(RECT& rectangle) {
    // Recorded before the base call, which gets the rectangle by non-const reference and could
    // change it.
    invalidated.push_back(rectangle);
    Paper::Invalidate(rectangle);
}

Colour TestPaper::Pixel(int32_t x, int32_t y) {
    // Preset so that a read that stores nothing returns this value instead of an uninitialised
    // one.
    Colour colour = 0xDEADBEEF;
    Morvane::GetPixel(&surface, x, y, &colour);
    return colour;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string RectText(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}
