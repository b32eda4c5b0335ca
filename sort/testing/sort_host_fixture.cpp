/*
 * Builds stored Sort records, fills object 1 through the Set action and reads its arrays back
 * through expressions. The readers first ask for the element count, then fetch each position from
 * 1 up to it, so a count of 0 gives an empty vector.
 */
#include "sort_host_fixture.h"

#include <string.h>

namespace sort_test {

SortEditStructure StoredSettings(int32_t arraySize) {
    SortEditStructure settings;
    // Clears the fields not set below, so the record holds no leftover stack bytes.
    memset(&settings, 0, sizeof settings);
    settings.Header.Size = sizeof settings;
    settings.Width = 32;
    settings.Height = 32;
    settings.ArraySize = arraySize;
    return settings;
}

void SortHostTest::CreateHolding(const std::vector<int32_t>& values) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(CreateWithSize(1, int32_t(values.size())), 0);
    // Positions count from 1: {5, 9} sets position 1 to 5 and position 2 to 9.
    for (size_t k = 0; k < values.size(); ++k) EXPECT_EQ(Action(1, SortAction::Set, int32_t(k + 1), values[k]), 0);
}

namespace {
std::vector<int32_t> ReadAll(test_support::PluginHost& host, SortExpression array, int32_t count) {
    std::vector<int32_t> all;
    for (int32_t position = 1; position <= count; ++position) all.push_back(host.Expression(1, array, {position}));
    return all;
}
}  // namespace

std::vector<int32_t> SortHostTest::Values() {
    return ReadAll(*this, SortExpression::GetValue, Expression(1, SortExpression::ArraySize));
}
std::vector<int32_t> SortHostTest::SortedValues() {
    return ReadAll(*this, SortExpression::GetSorted, Expression(1, SortExpression::SortedCount));
}
std::vector<int32_t> SortHostTest::Addresses() {
    return ReadAll(*this, SortExpression::GetAddress, Expression(1, SortExpression::SortedCount));
}

}  // namespace sort_test
