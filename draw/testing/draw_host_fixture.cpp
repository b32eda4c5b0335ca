/*
 * Gives the test fixture and the standalone frame the same two helpers: one creates a paper object
 * from freshly built settings, the other turns the host's recorded calls into text lines. Both
 * classes forward to shared functions, so their results cannot drift apart.
 */
#include "draw_host_fixture.h"

#include "draw_test_support.h"

namespace draw_test {

namespace {

int16_t CreatePaperObject(test_support::PluginHost& frame, int id, int x, int y, int16_t width, int16_t height,
                          int32_t border, int16_t mode) {
    return frame.host.Create(id, frame.plugin, x, y, DrawSettings(width, height, border, mode));
}

std::vector<std::string> RecordedCallLines(host::Host& host) {
    std::vector<std::string> lines;
    // Tests rely on each read covering just the calls since the one before, and on the lines
    // keeping the order of the calls.
    for (const host::RecordedCall& call : host.TakeCalls()) lines.push_back(host::CallLine(call));
    return lines;
}

}  // namespace

int16_t DrawHostTest::Create(int id, int x, int y, int16_t width, int16_t height, int32_t border, int16_t mode) {
    return CreatePaperObject(*this, id, x, y, width, height, border, mode);
}

std::vector<std::string> DrawHostTest::Calls() { return RecordedCallLines(host); }

int16_t DrawFrame::Create(int id, int x, int y, int16_t width, int16_t height, int32_t border, int16_t mode) {
    return CreatePaperObject(*this, id, x, y, width, height, border, mode);
}

std::vector<std::string> DrawFrame::Calls() { return RecordedCallLines(host); }

}  // namespace draw_test
