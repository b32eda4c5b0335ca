// What the Draw object's tests share: settings records and a paper without
// a window for the tools. The frame played through the stand-in host is the
// fixture of draw_host_fixture.h.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "draw_catalogue.h"
#include "draw_context.h"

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
