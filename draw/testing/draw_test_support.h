// What the Draw object's tests share: settings records, a paper without a
// window for the tools, and a frame played through the stand-in host.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "draw_catalogue.h"
#include "draw_context.h"
#include "plugin_host.h"

// An EditStructure of the current layout.
std::vector<uint8_t> DrawSettings(int16_t width, int16_t height, int32_t border = 0, int16_t mode = 0);

// A drawing context of this thread's own (not in the module list) with its
// first-paper set-up done.
struct TestContext {
    TestContext();
    DrawContext context;
};

// A paper with a real 24-bit Surface but no window: no screen feedback, no
// capture loop, and every invalidated rectangle recorded before clipping.
class TestPaper : public Paper {
public:
    TestPaper(DrawContext& context, int32_t width, int32_t height);
    HDC BeginScreenDraw() override { return nullptr; }
    void RunCaptureLoop() override {}
    void Invalidate(RECT& rectangle) override;
    Colour Pixel(int32_t x, int32_t y);
    std::vector<RECT> invalidated;
};

bool SameRect(const RECT& a, const RECT& b);
std::string RectText(const RECT& r);

// The frame of the event and mouse tests: the real Quorvel.dll in the
// stand-in host.
struct DrawFrame : test_support::PluginHost {
    DrawFrame(int width = 320, int height = 240, Colour background = 0xFFFFFF)
        : PluginHost("Quorvel", width, height, background) {}
    int16_t Create(int id, int x, int y, int16_t width, int16_t height, int32_t border = 0, int16_t mode = 0);
    // The recorded host calls as "generate 1 0", "redraw 1", "modal 1 begin".
    std::vector<std::string> Calls();
    void Mouse(UINT message, int x, int y, WPARAM keys = 0) { host.PostMouse(message, x, y, keys); }
};
