// Arrays and ranges into the range sort, checked against the sort's steps
// written out plainly: the same values and the same addresses, in both
// orders. The first bytes choose the order, the spread of the values (few
// distinct values make the runs of equals the shortcuts take) and the range;
// the rest are the values.
#include <vector>

#include "fuzz_input.h"
#include "literal_sort_steps.h"
#include "range_sort.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t choice = input.Byte();
    const SortOrder order = (choice & 1) ? SortOrder::Decreasing : SortOrder::Increasing;
    const int spread = (choice >> 1) & 3;  // values mod 3, mod 256, a run pattern, or whole
    const uint8_t start = input.Byte(), length = input.Byte();
    std::vector<int32_t> all;
    while (input.RestSize() >= 4 || (spread < 2 && input.RestSize() > 0)) {
        const int32_t raw = int32_t(spread < 2 ? input.Byte() : input.Word());
        switch (spread) {
            case 0: all.push_back(raw % 3); break;
            case 1: all.push_back(raw); break;
            case 2: all.push_back(int32_t(all.size()) * ((raw & 0xFF) - 128) + (raw >> 8) % 5); break;
            default: all.push_back(raw); break;
        }
    }
    if (all.empty()) return 0;
    // The range from..to, as SortRange copies it out of the array.
    const size_t from = start * all.size() / 256, to = from + length * all.size() / 256;
    std::vector<int32_t> values(all.begin() + from, all.begin() + std::min(to + 1, all.size()));
    std::vector<int32_t> addresses(values.size());
    for (size_t k = 0; k < addresses.size(); ++k) addresses[k] = int32_t(from + k + 1);

    std::vector<int32_t> expectedValues = values, expectedAddresses = addresses;
    sort_test::LiteralSteps steps{expectedValues, expectedAddresses, order == SortOrder::Decreasing};
    steps.Sort(0, int(values.size()) - 1);

    RangeSort(values.data(), addresses.data(), int32_t(values.size()), order);
    FUZZ_CHECK(values == expectedValues);
    FUZZ_CHECK(addresses == expectedAddresses);
    return 0;
}
