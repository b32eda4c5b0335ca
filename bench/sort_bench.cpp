// The Sort object's range sort on 1 000 000 elements against std::sort of
// (value, position) pairs on the same data, in both orders: time of ours /
// time of std::sort, both measured here. Each side starts from a fresh copy
// of the range, as the sort action does. Then the range sort's growth from
// 250 000 to 4 000 000 elements.
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <random>

#include "bench.h"
#include "range_sort.h"

namespace {

const int32_t kCount = 1000000;
const int kRepeats = 5;

std::vector<int32_t> Random(int32_t count) {
    std::mt19937 random(12345);
    std::vector<int32_t> values(static_cast<size_t>(count));
    for (int32_t& v : values) v = int32_t(random());
    return values;
}

std::vector<int32_t> FewDistinct(int32_t count) {
    std::mt19937 random(54321);
    std::vector<int32_t> values(static_cast<size_t>(count));
    for (int32_t& v : values) v = int32_t(random() % 10);
    return values;
}

std::vector<int32_t> AlreadySorted(int32_t count) {
    std::vector<int32_t> values(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) values[size_t(k)] = k;
    return values;
}

// Sorted but for one pair in the middle: the range as a whole is not
// ordered, so the quicksort's steps run on nearly ordered data.
std::vector<int32_t> NearlySorted(int32_t count) {
    std::vector<int32_t> values = AlreadySorted(count);
    std::swap(values[size_t(count / 2)], values[size_t(count / 2 + 1)]);
    return values;
}

// Rising to the middle, then falling.
std::vector<int32_t> OrganPipe(int32_t count) {
    std::vector<int32_t> values(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) values[size_t(k)] = k < count / 2 ? k : count - 1 - k;
    return values;
}

double RangeSortSeconds(const std::vector<int32_t>& data, SortOrder order) {
    const int32_t count = int32_t(data.size());
    std::vector<int32_t> values(data.size()), addresses(data.size());
    return BestSeconds(
        kRepeats,
        [&] {
            memcpy(values.data(), data.data(), data.size() * sizeof(int32_t));
            for (int32_t k = 0; k < count; ++k) addresses[size_t(k)] = k + 1;
        },
        [&] { RangeSort(values.data(), addresses.data(), count, order); });
}

double Ratio(const std::vector<int32_t>& data, SortOrder order) {
    const double ours = RangeSortSeconds(data, order);
    const int32_t count = int32_t(data.size());
    std::vector<std::pair<int32_t, int32_t>> pairs(data.size());
    const bool increasing = order == SortOrder::Increasing;
    const double reference = BestSeconds(
        kRepeats,
        [&] {
            for (int32_t k = 0; k < count; ++k) pairs[size_t(k)] = {data[size_t(k)], k + 1};
        },
        [&] {
            if (increasing)
                std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            else
                std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        });
    NoteTimes(ours, reference);
    return ours / reference;
}

}  // namespace

BenchEntries SortBenchmarks() {
    struct Case {
        const char* name;
        std::vector<int32_t> (*make)(int32_t count);
    };
    const Case cases[] = {
        {"random", Random},
        {"few distinct values", FewDistinct},
        {"already sorted", AlreadySorted},
        {"sorted but one pair", NearlySorted},
        {"organ pipe", OrganPipe},
    };
    BenchEntries entries;
    for (const Case& c : cases) {
        for (SortOrder order : {SortOrder::Increasing, SortOrder::Decreasing}) {
            const std::string name = std::string("sort: 1000000 ") + c.name +
                                     (order == SortOrder::Increasing ? ", increasing" : ", decreasing") +
                                     ", ours / std::sort";
            auto make = c.make;
            entries.push_back({name, [make, order] { return Ratio(make(kCount), order); }});
        }
    }
    const int32_t firstCount = 250000;
    for (const Case& c : {cases[0], cases[1]}) {
        auto make = c.make;
        entries.push_back(GrowthEntry(
            std::string("sort: ") + c.name + ", decreasing, 250000 / 1000000 / 4000000", firstCount, Order::NLogN,
            [make](int step) { return RangeSortSeconds(make(firstCount << (2 * step)), SortOrder::Decreasing); }));
    }
    return entries;
}
