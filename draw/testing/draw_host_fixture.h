// The Draw plug-in (Quorvel.dll) loaded into a stand-in host, with short ways
// to make papers, play the mouse on the frame and read back what the
// plug-in asked of the host.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "draw_catalogue.h"
#include "draw_records.h"
#include "plugin_host_test.h"

namespace draw_test {

class DrawHostTest : public test_support::PluginHostTest {
protected:
    explicit DrawHostTest(int frameWidth = 320, int frameHeight = 240)
        : PluginHostTest("Quorvel", frameWidth, frameHeight) {}

    // Object `id` at (x, y) with a paper of this size, border and mode.
    int16_t Create(int id, int x, int y, int16_t width, int16_t height, int32_t border = 0, int16_t mode = 0);
    // The host calls recorded since the last read, as "generate 1 0",
    // "redraw 1", "modal 1 begin".
    std::vector<std::string> Calls();
    void Mouse(UINT message, int x, int y, WPARAM keys = 0) { host.PostMouse(message, x, y, keys); }
};

// A frame of its own beside the fixture's, with the same short ways: for a
// test that plays on another thread, or wants a fresh frame for each case.
struct DrawFrame : test_support::PluginHost {
    explicit DrawFrame(int width = 320, int height = 240) : PluginHost("Quorvel", width, height) {}
    int16_t Create(int id, int x, int y, int16_t width, int16_t height, int32_t border = 0, int16_t mode = 0);
    std::vector<std::string> Calls();
    void Mouse(UINT message, int x, int y, WPARAM keys = 0) { host.PostMouse(message, x, y, keys); }
};

}  // namespace draw_test
