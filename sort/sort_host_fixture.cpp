/*
 * Builds stored Sort records, fills object 1 through the host's actions and reads its arrays back
 * position by position through the expressions, so the tests reach the run-time data only by the
 * routines an application uses.
 */
#include "sort_host_fixture.h"

#include <string.h>

namespace sort_test {

SortEditStructure StoredSettings(int32_t arraySize) {
    SortEditStructure settings;
    // Zeroed first, since Bytes copies the whole record, unwritten bytes included.
    memset(&settings, 0, sizeof settings);
    settings.Header.Size = sizeof settings;
    settings.Width = 32;
    settings.Height = 32;
    settings.ArraySize = arraySize;
    return settings;
}

std::vector<uint8_t> Bytes(const SortEditStructure& settings) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&settings);
    return std::vector<uint8_t>(bytes, bytes + sizeof settings);
}

void SortHostTest::CreateHolding(const std::vector<int32_t>& values) {
    // A failed ASSERT_EQ leaves only this function; the calling test goes on.
    ASSERT_EQ(CreateWithSize(1, int32_t(values.size())), 0);
    for (size_t k = 0; k < values.size(); ++k) Act(Set, int32_t(k + 1), values[k]);
}

namespace {
// Positions are one-based, and a count of 0 gives an empty vector.
std::vector<int32_t> ReadAll(host::Host& host, int code, int32_t count) {
    std::vector<int32_t> all;
    for (int32_t position = 1; position <= count; ++position)
        all.push_back(int32_t(host.Expression(1, code, {position})));
    return all;
}
}  // namespace

std::vector<int32_t> SortHostTest::Values() { return ReadAll(Host, GetValue, Eval(ArraySize)); }
std::vector<int32_t> SortHostTest::SortedValues() { return ReadAll(Host, GetSort, Eval(NoItems)); }
std::vector<int32_t> SortHostTest::Addresses() { return ReadAll(Host, GetAddress, Eval(NoItems)); }

}  // namespace sort_test
