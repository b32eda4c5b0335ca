// The Sort object's range sort on 1 000 000 elements against std::sort of
// (value, position) pairs on the same data, in both orders: time of ours /
// time of std::sort, both measured here. Each side starts from a fresh copy
// of the range, as the sort action does.
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <random>

#include "bench.h"
#include "range_sort.h"

namespace {

const int32_t kCount = 1000000;
const int kRepeats = 5;

std::vector<int32_t> Random() {
    std::mt19937 random(12345);
    std::vector<int32_t> values(kCount);
    for (int32_t& v : values) v = int32_t(random());
    return values;
}

std::vector<int32_t> FewDistinct() {
    std::mt19937 random(54321);
    std::vector<int32_t> values(kCount);
    for (int32_t& v : values) v = int32_t(random() % 10);
    return values;
}

std::vector<int32_t> AlreadySorted() {
    std::vector<int32_t> values(kCount);
    for (int32_t k = 0; k < kCount; ++k) values[size_t(k)] = k;
    return values;
}

// Rising to the middle, then falling.
std::vector<int32_t> OrganPipe() {
    std::vector<int32_t> values(kCount);
    for (int32_t k = 0; k < kCount; ++k) values[size_t(k)] = k < kCount / 2 ? k : kCount - 1 - k;
    return values;
}

double Ratio(const std::vector<int32_t>& data, SortOrder order) {
    std::vector<int32_t> values(data.size()), addresses(data.size());
    const double ours = BestSeconds(
        kRepeats,
        [&] {
            memcpy(values.data(), data.data(), data.size() * sizeof(int32_t));
            for (int32_t k = 0; k < kCount; ++k) addresses[size_t(k)] = k + 1;
        },
        [&] { RangeSort(values.data(), addresses.data(), kCount, order); });

    std::vector<std::pair<int32_t, int32_t>> pairs(data.size());
    const bool increasing = order == SortOrder::Increasing;
    const double reference = BestSeconds(
        kRepeats,
        [&] {
            for (int32_t k = 0; k < kCount; ++k) pairs[size_t(k)] = {data[size_t(k)], k + 1};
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
        std::vector<int32_t> (*make)();
    };
    const Case cases[] = {
        {"random", Random},
        {"few distinct values", FewDistinct},
        {"already sorted", AlreadySorted},
        {"organ pipe", OrganPipe},
    };
    BenchEntries entries;
    for (const Case& c : cases) {
        for (SortOrder order : {SortOrder::Increasing, SortOrder::Decreasing}) {
            const std::string name = std::string("sort: 1000000 ") + c.name +
                                     (order == SortOrder::Increasing ? ", increasing" : ", decreasing") +
                                     ", ours / std::sort";
            auto make = c.make;
            entries.push_back({name, [make, order] { return Ratio(make(), order); }});
        }
    }
    return entries;
}
