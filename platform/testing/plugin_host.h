// A plug-in loaded into the stand-in host and driven through its events, as
// the run-time engine drives it. Codes are the objects' own enums
// (SortAction::Set, GlimmetExpression::PictureName, ...), so a test names the
// event it plays rather than its number.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "host.h"

namespace test_support {

// A record (an EditStructure) as the bytes the host hands a plug-in.
template <typename Record>
std::vector<uint8_t> RecordBytes(const Record& record) {
    std::vector<uint8_t> bytes(sizeof record);
    memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

class PluginHost {
public:
    // `library` is a deliverable's name ("sort", "Vistane", "Quorvel"): the
    // test build beside the test program.
    PluginHost(const std::string& library, int frameWidth, int frameHeight, Colour background = 0xFFFFFF)
        : host(frameWidth, frameHeight, background), plugin(host.Load(library, library)) {}

    template <typename Code>
    uint16_t Action(int id, Code code, intptr_t param1 = 0, intptr_t param2 = 0) {
        return host.Action(id, int(code), param1, param2);
    }
    template <typename Code>
    int32_t Condition(int id, Code code, intptr_t param1 = 0, intptr_t param2 = 0) {
        return host.Condition(id, int(code), param1, param2);
    }
    // An expression's 32-bit value.
    template <typename Code>
    int32_t Expression(int id, Code code, const std::vector<intptr_t>& parameters = {}) {
        return int32_t(host.Expression(id, int(code), parameters));
    }
    // A text expression's result; "(none)" when it gives no text.
    template <typename Code>
    std::string Text(int id, Code code, const std::vector<intptr_t>& parameters = {}) {
        const intptr_t text = host.Expression(id, int(code), parameters);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string("(none)");
    }

    host::Host host;
    host::Plugin& plugin;
};

}  // namespace test_support
