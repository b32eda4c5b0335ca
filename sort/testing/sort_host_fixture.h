// The Sort plug-in loaded into a stand-in host, with short ways to build
// objects and read their arrays back.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "plugin_host.h"
#include "sort_catalogue.h"
#include "sort_data.h"

namespace sort_test {

// A stored Sort record: 24 bytes, Size 24, Version 0.
SortEditStructure StoredSettings(int32_t arraySize);
std::vector<uint8_t> Bytes(const SortEditStructure& settings);

class SortHostTest : public ::testing::Test, public test_support::PluginHost {
protected:
    SortHostTest() : PluginHost("sort", 64, 48) {}

    int16_t CreateWithSize(int id, int32_t arraySize) {
        return host.Create(id, plugin, 0, 0, Bytes(StoredSettings(arraySize)));
    }
    // Object 1 holding these values.
    void CreateHolding(const std::vector<int32_t>& values);

    // Each array of object 1 read back through the expressions.
    std::vector<int32_t> Values();
    std::vector<int32_t> SortedValues();
    std::vector<int32_t> Addresses();
};

}  // namespace sort_test
