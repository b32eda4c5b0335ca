// The Draw object's stored record on plain bytes: older records brought up
// to date, and the description composed within its buffer.
#include "draw_record.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

namespace {

struct OldRecord {
    EditStructureHeader Header;
    int16_t Width, Height;
};

TEST(DrawSettingsConversion, BringsOlderRecordsUpToDate) {
    const struct {
        const char* what;
        OldRecord old;
        bool converted;
        int16_t width, height;
    } cases[] = {
        {"version 0", {{12, {1, 2, 3, 4}, 0}, 64, 48}, true, 64, 48},
        {"a negative version is an older one", {{12, {}, 0xFFFF}, 30, 20}, true, 30, 20},
        // A record that says it ends with its header has no size to take:
        // the new record has a new object's, and nothing past the header is read.
        {"a bare header", {{8, {}, 0}, 30, 20}, true, kNewObjectWidth, kNewObjectHeight},
        {"current", {{18, {}, 1}, 30, 20}, false, 0, 0},
        {"a later version", {{18, {}, 0x7FFF}, 30, 20}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawEditStructure converted = {};
        memset(&converted, 0xEE, sizeof converted);
        // A bare header is handed over alone, so a read past it would show.
        std::vector<uint8_t> stored(c.old.Header.Size < sizeof c.old ? sizeof c.old.Header : sizeof c.old);
        memcpy(stored.data(), &c.old, stored.size());
        ASSERT_EQ(ConvertOldRecord(stored.data(), &converted), c.converted);
        if (!c.converted) {
            EXPECT_EQ(converted.Width, int16_t(0xEEEE));
            continue;
        }
        EXPECT_EQ(converted.Header.Size, 18);
        EXPECT_EQ(converted.Header.Version, 1);
        EXPECT_EQ(memcmp(converted.Header.HostBytes, c.old.Header.HostBytes, 4), 0);
        EXPECT_EQ(converted.Width, c.width);
        EXPECT_EQ(converted.Height, c.height);
        EXPECT_EQ(converted.Border, 0);
        EXPECT_EQ(converted.PaperMode, int16_t(PaperMode::Opaque));
    }
}

TEST(DrawDescription, FormatsWhateverTheFormatHolds) {
    const std::string longText(200, 'a');
    const struct {
        const char* format;
        const char* text;
        std::string expected;
    } cases[] = {
        {" %s : draw object", nullptr, "  : draw object"},
        {"no slot", "ignored", "no slot"},
        {"", "x", ""},
        {"%s", longText.c_str(), std::string(127, 'a')},
    };
    for (const auto& c : cases) {
        char out[kDescriptionBufferSize + 1];
        memset(out, '#', sizeof out);
        FormatDescription(out, c.format, c.text);
        EXPECT_EQ(std::string(out), c.expected) << c.format;
        EXPECT_EQ(out[kDescriptionBufferSize], '#');
    }
}

}  // namespace
