#include "range_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "literal_sort_steps.h"
#include "stack_thread.h"

namespace {

struct Sorted {
    std::vector<int32_t> values;
    std::vector<int32_t> addresses;
    bool operator==(const Sorted& other) const { return values == other.values && addresses == other.addresses; }
};

using sort_test::LiteralSteps;

std::vector<int32_t> OneBasedAddresses(size_t count) {
    std::vector<int32_t> addresses(count);
    for (size_t k = 0; k < count; ++k) addresses[k] = int32_t(k + 1);
    return addresses;
}

Sorted Reference(const std::vector<int32_t>& values, SortOrder order, int* deepest = nullptr) {
    Sorted result{values, OneBasedAddresses(values.size())};
    LiteralSteps steps{result.values, result.addresses, order == SortOrder::Decreasing};
    steps.Sort(0, int(values.size()) - 1);
    if (deepest) *deepest = steps.deepest;
    return result;
}

Sorted Actual(const std::vector<int32_t>& values, SortOrder order) {
    Sorted result{values, OneBasedAddresses(values.size())};
    RangeSort(result.values.data(), result.addresses.data(), int32_t(values.size()), order);
    return result;
}

using test_support::RunWithStack;

// Values that make every partition of the steps above put the pivot next to
// the top, so the left part is all but two elements each time: a lazy
// adversary (values fixed only when two undecided ones meet) run through the
// sort, deciding each value as large as it can be.
std::vector<int32_t> DeepLeftInput(int32_t count) {
    const int32_t undecided = -1;
    std::vector<int32_t> value(static_cast<size_t>(count), undecided);
    int32_t nextValue = count - 1;
    int32_t candidate = 0;
    auto decide = [&](int32_t item) { value[size_t(item)] = nextValue--; };
    auto before = [&](int32_t x, int32_t y) {
        if (value[size_t(x)] == undecided && value[size_t(y)] == undecided) decide(x == candidate ? x : y);
        if (value[size_t(x)] == undecided)
            candidate = x;
        else if (value[size_t(y)] == undecided)
            candidate = y;
        return value[size_t(x)] < value[size_t(y)];
    };
    std::vector<int32_t> items(static_cast<size_t>(count)), unused(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) items[size_t(k)] = k;
    RangeSortWith(items.data(), unused.data(), count, before);
    for (int32_t k = 0; k < count; ++k)
        if (value[size_t(k)] == undecided) decide(k);
    return value;
}

TEST(RangeSort, DocumentedExamples) {
    const std::vector<int32_t> five = {5, 3, 9, 3, 1};
    EXPECT_EQ(Actual(five, SortOrder::Increasing), (Sorted{{1, 3, 3, 5, 9}, {5, 2, 4, 1, 3}}));
    EXPECT_EQ(Actual(five, SortOrder::Decreasing), (Sorted{{9, 5, 3, 3, 1}, {3, 1, 2, 4, 5}}));

    for (SortOrder order : {SortOrder::Increasing, SortOrder::Decreasing}) {
        SCOPED_TRACE(order == SortOrder::Increasing ? "increasing" : "decreasing");
        // Up to 15 elements only the insertion sort runs: equal values keep
        // their order.
        EXPECT_EQ(Actual(std::vector<int32_t>(15, 7), order).addresses, OneBasedAddresses(15));
        // From 16 on the partition exchanges equal values.
        const std::vector<int32_t> sixteen = {1, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 15, 16};
        EXPECT_EQ(Actual(std::vector<int32_t>(16, 7), order).addresses, sixteen);
    }
}

TEST(RangeSort, ExtremeValuesCompareAsSignedIntegers) {
    const std::vector<int32_t> values = {INT32_MAX, INT32_MIN, 0, -1, 1, INT32_MIN, INT32_MAX};
    EXPECT_EQ(Actual(values, SortOrder::Increasing).values,
              (std::vector<int32_t>{INT32_MIN, INT32_MIN, -1, 0, 1, INT32_MAX, INT32_MAX}));
    EXPECT_EQ(Actual(values, SortOrder::Decreasing).values,
              (std::vector<int32_t>{INT32_MAX, INT32_MAX, 1, 0, -1, INT32_MIN, INT32_MIN}));
}

// The arrangement, ties included, is exactly that of the plain steps.
TEST(RangeSort, MatchesTheStepsOnRandomRangesWithTies) {
    std::mt19937 random(20261215);
    struct Shape {
        int32_t minSize, maxSize, distinct;
    };
    const Shape shapes[] = {{2, 40, 2},    {2, 300, 3},     {15, 70, 5},
                            {16, 600, 50}, {1000, 5000, 4}, {1000, 5000, 1 << 30}};
    for (const Shape& shape : shapes) {
        for (int round = 0; round < 60; ++round) {
            const int32_t size = std::uniform_int_distribution<int32_t>(shape.minSize, shape.maxSize)(random);
            std::uniform_int_distribution<int32_t> value(-shape.distinct / 2, shape.distinct - shape.distinct / 2 - 1);
            std::vector<int32_t> values(static_cast<size_t>(size));
            for (int32_t& v : values) v = value(random);
            for (SortOrder order : {SortOrder::Increasing, SortOrder::Decreasing}) {
                const Sorted expected = Reference(values, order);
                ASSERT_EQ(Actual(values, order), expected) << "size " << size << " distinct " << shape.distinct;
                ASSERT_TRUE(std::is_sorted(expected.values.begin(), expected.values.end(), [&](int32_t a, int32_t b) {
                    return order == SortOrder::Increasing ? a < b : a > b;
                }));
            }
        }
    }
}

// Ordered ranges, and ranges one tie or one step away from ordered, where
// the steps decide the addresses of equal values.
TEST(RangeSort, OrderedAndNearlyOrderedInputsMatchTheSteps) {
    std::vector<int32_t> ascending(3000), organPipe(3000);
    for (int32_t k = 0; k < 3000; ++k) {
        ascending[size_t(k)] = k;
        organPipe[size_t(k)] = k < 1500 ? k : 2999 - k;
    }
    std::vector<int32_t> descending(ascending.rbegin(), ascending.rend());
    std::vector<std::vector<int32_t>> inputs = {ascending, descending, organPipe, {4, 4}, {2, 3}, {3, 2}};
    for (const auto& ordered : {ascending, descending}) {
        for (size_t at : {size_t(0), size_t(1), size_t(1500), size_t(2998)}) {
            std::vector<int32_t> tie = ordered, step = ordered;
            tie[at + 1] = tie[at];
            std::swap(step[at], step[at + 1]);
            inputs.push_back(tie);
            inputs.push_back(step);
        }
        std::vector<int32_t> flat = ordered;
        for (int32_t& v : flat) v /= 2;  // every value twice
        inputs.push_back(flat);
    }
    for (const auto& values : inputs)
        for (SortOrder order : {SortOrder::Increasing, SortOrder::Decreasing})
            ASSERT_EQ(Actual(values, order), Reference(values, order))
                << values.size() << " values from " << values[0] << ", " << values[1];
}

// Parts whose arrangement is known get it without the steps: all equal (at
// every length the arithmetic of that arrangement meets), or all different
// and ordered but for a few values at the end. A few values that repeat one
// of the run or each other leave the part to the steps.
TEST(RangeSort, PartsOfEqualOrNearlyOrderedValuesMatchTheSteps) {
    std::vector<std::vector<int32_t>> inputs;
    for (int32_t length = 16; length <= 300; ++length) inputs.push_back(std::vector<int32_t>(size_t(length), -4));
    std::vector<int32_t> ascending(200);
    for (int32_t k = 0; k < 200; ++k) ascending[size_t(k)] = 10 * k;
    const std::vector<int32_t> descending(ascending.rbegin(), ascending.rend());
    const std::vector<std::vector<int32_t>> tails = {
        {5},
        {1995, -5},
        {7, 3, 1001, 2, 999, 4, 6, 5},     // as many as are merged in
        {7, 3, 1001, 2, 999, 4, 6, 5, 8},  // one more
        {50},                              // a value of the run again
        {3, 1990},
        {995, 995},  // one value twice
    };
    for (const auto& ordered : {ascending, descending})
        for (const auto& tail : tails) {
            std::vector<int32_t> values = ordered;
            values.insert(values.end(), tail.begin(), tail.end());
            inputs.push_back(values);
        }
    std::vector<int32_t> blocks, sawTeeth;
    for (int32_t k = 0; k < 600; ++k) {
        blocks.push_back((k / 37) % 5);             // runs of equal values, in no order
        sawTeeth.push_back(k % 97 + (k / 97) % 3);  // rising runs that overlap
    }
    inputs.push_back(blocks);
    inputs.push_back(sawTeeth);
    for (const auto& values : inputs)
        for (SortOrder order : {SortOrder::Increasing, SortOrder::Decreasing})
            ASSERT_EQ(Actual(values, order), Reference(values, order))
                << values.size() << " values from " << values[0] << ", " << values[1] << " to " << values.back();
}

// On input that keeps the left part large, left-first recursion nests about
// count / 2 deep; the sort must finish on a small stack with the same result.
TEST(RangeSort, AdversarialInputNeedsNoDeepStack) {
    const int32_t count = 20000;
    const std::vector<int32_t> values = DeepLeftInput(count);

    Sorted expected;
    int deepest = 0;
    RunWithStack(64 << 20, [&] { expected = Reference(values, SortOrder::Increasing, &deepest); });
    ASSERT_GE(deepest, count / 4) << "the fixture no longer drives the steps deep";

    Sorted actual;
    RunWithStack(64 << 10, [&] { actual = Actual(values, SortOrder::Increasing); });
    EXPECT_EQ(actual, expected);

    // The mirror image drives the decreasing order just as deep.
    std::vector<int32_t> mirrored(values);
    for (int32_t& v : mirrored) v = -v;
    RunWithStack(64 << 20, [&] { expected = Reference(mirrored, SortOrder::Decreasing); });
    RunWithStack(64 << 10, [&] { actual = Actual(mirrored, SortOrder::Decreasing); });
    EXPECT_EQ(actual, expected);
}

}  // namespace
