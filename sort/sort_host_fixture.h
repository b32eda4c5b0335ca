// The Sort plug-in loaded into a stand-in host, with short ways to build
// objects and play its routines.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "host.h"
#include "sort_data.h"

namespace sort_test {

enum Condition : int { CompareValue = 0, CompareSorted = 1, CompareAddress = 2, HasBeenSorted = 3 };
enum Action : int { Set = 0, SortIncreasing = 1, Resize = 2, Clear = 3, Add = 4, Sub = 5, SortDecreasing = 6 };
enum Expression : int {
    GetValue = 0,
    GetSort = 1,
    GetAddress = 2,
    ArraySize = 3,
    FindUnsorted = 4,
    FindSorted = 5,
    FindIndex = 6,
    NoItems = 7,
};

// A stored Sort record: 24 bytes, Size 24, Version 0.
SortEditStructure StoredSettings(int32_t arraySize);
std::vector<uint8_t> Bytes(const SortEditStructure& settings);

class SortHostTest : public ::testing::Test {
protected:
    SortHostTest() : Plugin(Host.Load("S", "sort")) {}

    int16_t CreateWithSize(int id, int32_t arraySize) {
        return Host.Create(id, Plugin, 0, 0, Bytes(StoredSettings(arraySize)));
    }
    // Object 1 holding these values.
    void CreateHolding(const std::vector<int32_t>& values);

    void Act(int code, int32_t p1 = 0, int32_t p2 = 0) { EXPECT_EQ(Host.Action(1, code, p1, p2), 0); }
    int32_t Ask(int code, int32_t position) { return Host.Condition(1, code, position, 12345); }
    int32_t Eval(int code) { return int32_t(Host.Expression(1, code)); }
    int32_t Eval(int code, int32_t parameter) { return int32_t(Host.Expression(1, code, {parameter})); }

    // Each array of object 1 read back through the expressions.
    std::vector<int32_t> Values();
    std::vector<int32_t> SortedValues();
    std::vector<int32_t> Addresses();

    host::Host Host{64, 48, 0xFFFFFF};
    host::Plugin& Plugin;
};

}  // namespace sort_test
