// The Sort plug-in loaded into a stand-in host, with short ways to build
// objects and read their arrays back.
#pragma once

#include <stdint.h>

#include <vector>

#include "plugin_host_test.h"
#include "sort_catalogue.h"
#include "sort_records.h"

namespace sort_test {

// A stored Sort record: 24 bytes, Size 24, Version 0.
SortEditStructure StoredSettings(int32_t arraySize);

class SortHostTest : public test_support::PluginHostTest {
protected:
    SortHostTest() : PluginHostTest("sort", 64, 48) {}

    int16_t CreateWithSize(int id, int32_t arraySize) {
        return host.Create(id, plugin, 0, 0, test_support::RecordBytes(StoredSettings(arraySize)));
    }
    // Object 1 holding these values.
    void CreateHolding(const std::vector<int32_t>& values);

    // Each array of object 1 read back through the expressions.
    std::vector<int32_t> Values();
    std::vector<int32_t> SortedValues();
    std::vector<int32_t> Addresses();
};

}  // namespace sort_test
