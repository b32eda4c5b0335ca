// Stored Glimmet records of the older layout, as the tests hand them over.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "glimmet_edit_structure.h"

namespace glimmet_test {

// A version-1 record: the name at offset 20, Size = its length + 25.
inline std::vector<uint8_t> Version1(const std::string& name, int32_t width, int32_t height, uint32_t flags) {
    std::vector<uint8_t> bytes(kEditStructureMaxSize, 0);
    EditStructureHeader header = {uint16_t(name.size() + 25), {0xA1, 0xA2, 0xA3, 0xA4}, 1};
    memcpy(bytes.data(), &header, sizeof header);
    memcpy(&bytes[8], &width, 4);
    memcpy(&bytes[12], &height, 4);
    memcpy(&bytes[16], &flags, 4);
    memcpy(&bytes[20], name.c_str(), name.size() + 1);
    return bytes;
}

}  // namespace glimmet_test
