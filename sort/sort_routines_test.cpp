// The Sort object's conditions, actions and expressions, played through the
// real routine tables in the stand-in host.
#include <random>

#include "range_sort.h"
#include "sort_host_fixture.h"

namespace sort_test {
namespace {

using V = std::vector<int32_t>;

// A range of fewer than 16 elements is arranged by insertion alone (see LiteralSteps), so equal
// values keep their array order. The two 3s, at positions 2 and 4, therefore give the addresses 2
// then 4 in both directions.
TEST_F(SortHostTest, SortsARangeWithItsAddresses) {
    CreateHolding({5, 3, 9, 3, 1});
    EXPECT_EQ(Condition(1, SortCondition::HasBeenSorted, 0, 12345), 0);
    EXPECT_EQ(Action(1, SortAction::SortIncreasing, 1, 5), 0);
    EXPECT_EQ(SortedValues(), V({1, 3, 3, 5, 9}));
    EXPECT_EQ(Addresses(), V({5, 2, 4, 1, 3}));
    EXPECT_EQ(Expression(1, SortExpression::SortedCount), 5);
    EXPECT_EQ(Condition(1, SortCondition::HasBeenSorted, 0, 12345), 1);
    EXPECT_EQ(Values(), V({5, 3, 9, 3, 1}));  // the array itself is not sorted

    EXPECT_EQ(Action(1, SortAction::SortDecreasing, 1, 5), 0);
    EXPECT_EQ(SortedValues(), V({9, 5, 3, 3, 1}));
    EXPECT_EQ(Addresses(), V({3, 1, 2, 4, 5}));

    // Addresses count from the start of the whole array, not of the range: positions 2 to 4 hold
    // 3, 9, 3, so the sorted values 3, 3, 9 come with addresses 2, 4, 3. These three results
    // replace the five of the sort before.
    EXPECT_EQ(Action(1, SortAction::SortIncreasing, 2, 4), 0);  // a part only
    EXPECT_EQ(SortedValues(), V({3, 3, 9}));
    EXPECT_EQ(Addresses(), V({2, 4, 3}));
}

// Positions count from 1. After the sort the values read 3, 5, 9 and the addresses 2, 1, 3. A
// position outside 1 to 3 yields 0, which a caller cannot tell from an element that holds 0.
TEST_F(SortHostTest, ConditionsReturnTheElementToCompare) {
    CreateHolding({5, 3, 9});
    EXPECT_EQ(Action(1, SortAction::SortIncreasing, 1, 3), 0);
    const struct {
        SortCondition code;
        int32_t position;
        int32_t result;
    } cases[] = {
        {SortCondition::CompareValue, 1, 5},        {SortCondition::CompareValue, 3, 9},
        {SortCondition::CompareValue, 0, 0},        {SortCondition::CompareValue, 4, 0},
        {SortCondition::CompareSortedValue, 1, 3},  {SortCondition::CompareSortedValue, 3, 9},
        {SortCondition::CompareSortedValue, -1, 0}, {SortCondition::CompareAddress, 1, 2},
        {SortCondition::CompareAddress, 3, 3},      {SortCondition::CompareAddress, 4, 0},
    };
    // No element equals 12345, so getting the element back shows that the routine hands over the
    // value itself and not the outcome of a comparison.
    for (const auto& c : cases)
        EXPECT_EQ(Condition(1, c.code, c.position, 12345), c.result) << int(c.code) << " at " << c.position;
}

// A sort is made only when 1 <= from < to <= size. A refused one still returns 0, so the test has
// to look at the arrays to see that nothing happened.
TEST_F(SortHostTest, InvalidRangesChangeNothing) {
    CreateHolding({5, 3, 9, 3, 1});
    // Leaves a result of three elements, 9, 3, 3, that any sort wrongly made below would replace.
    EXPECT_EQ(Action(1, SortAction::SortDecreasing, 2, 4), 0);
    const V sorted = SortedValues(), addresses = Addresses();
    // In turn: a single element, reversed bounds, a start of 0 and of -1, an end one past the five
    // elements, and the largest end an integer can hold.
    const std::pair<int32_t, int32_t> ranges[] = {{2, 2}, {3, 2}, {0, 3}, {-1, 3}, {1, 6}, {4, INT32_MAX}};
    for (auto [from, to] : ranges) {
        for (SortAction code : {SortAction::SortIncreasing, SortAction::SortDecreasing}) {
            EXPECT_EQ(Action(1, code, from, to), 0);
            EXPECT_EQ(SortedValues(), sorted) << from << " to " << to;
            EXPECT_EQ(Addresses(), addresses);
        }
    }
    EXPECT_EQ(Expression(1, SortExpression::SortedCount), 3);
}

// Positions run from 1 to 3 here. Writes elsewhere are ignored and reads there give 0, while
// arithmetic on a valid element wraps modulo 2^32 instead of saturating.
TEST_F(SortHostTest, SetAddSubtractActOnlyInRangeAndWrap) {
    CreateHolding({10, 20, 30});
    EXPECT_EQ(Action(1, SortAction::Add, 2, 5), 0);
    EXPECT_EQ(Action(1, SortAction::Sub, 3, 40), 0);
    for (int32_t position : {0, -1, 4, INT32_MIN}) {
        EXPECT_EQ(Action(1, SortAction::Set, position, 99), 0);
        EXPECT_EQ(Action(1, SortAction::Add, position, 1), 0);
        EXPECT_EQ(Action(1, SortAction::Sub, position, 1), 0);
        EXPECT_EQ(Expression(1, SortExpression::GetValue, {position}), 0);
    }
    // Only the two valid calls left a mark: 20 + 5 = 25 and 30 - 40 = -10.
    EXPECT_EQ(Values(), V({10, 25, -10}));

    EXPECT_EQ(Action(1, SortAction::Set, 1, INT32_MAX), 0);
    EXPECT_EQ(Action(1, SortAction::Add, 1, 1), 0);
    EXPECT_EQ(Expression(1, SortExpression::GetValue, {1}), INT32_MIN);
    EXPECT_EQ(Action(1, SortAction::Sub, 1, 1), 0);
    EXPECT_EQ(Expression(1, SortExpression::GetValue, {1}), INT32_MAX);
    // The exact result, 2147483673, exceeds INT32_MAX by 26 and wraps to -2147483623. The expected
    // value is computed in unsigned arithmetic because signed overflow is undefined in C++.
    EXPECT_EQ(Action(1, SortAction::Sub, 2, INT32_MIN), 0);  // 25 - (-2^31) wraps too
    EXPECT_EQ(Expression(1, SortExpression::GetValue, {2}), int32_t(25u + 0x80000000u));
}

// Sorting copies the range, so later changes to the array, here to 100, 102 and -92, reach neither
// the sorted values nor the addresses, and the object still counts as sorted.
TEST_F(SortHostTest, TheSortedArraysAreASnapshot) {
    CreateHolding({4, 2, 8});
    EXPECT_EQ(Action(1, SortAction::SortIncreasing, 1, 3), 0);
    EXPECT_EQ(Action(1, SortAction::Set, 1, 100), 0);
    EXPECT_EQ(Action(1, SortAction::Add, 2, 100), 0);
    EXPECT_EQ(Action(1, SortAction::Sub, 3, 100), 0);
    EXPECT_EQ(SortedValues(), V({2, 4, 8}));
    EXPECT_EQ(Addresses(), V({2, 1, 3}));
    EXPECT_EQ(Condition(1, SortCondition::HasBeenSorted, 0, 12345), 1);
}

// Resize sets a new size with every element 0, Clear keeps the size and zeroes the elements, and
// both drop the last sort. The steps build on each other, so their order matters.
TEST_F(SortHostTest, ResizeAndClear) {
    CreateHolding({4, 2, 8});
    EXPECT_EQ(Action(1, SortAction::SortIncreasing, 1, 3), 0);

    EXPECT_EQ(Action(1, SortAction::Resize, -1), 0);  // nothing changes
    EXPECT_EQ(Values(), V({4, 2, 8}));
    EXPECT_EQ(Expression(1, SortExpression::SortedCount), 3);

    EXPECT_EQ(Action(1, SortAction::Resize, 3), 0);  // the same size still starts afresh
    EXPECT_EQ(Values(), V({0, 0, 0}));
    EXPECT_EQ(Expression(1, SortExpression::SortedCount), 0);
    EXPECT_EQ(Condition(1, SortCondition::HasBeenSorted, 0, 12345), 0);
    EXPECT_EQ(Expression(1, SortExpression::GetSorted, {1}), 0);

    EXPECT_EQ(Action(1, SortAction::Set, 2, 7), 0);
    // Sorts again so that Clear has a result to drop; the Resize above already removed the first
    // one.
    EXPECT_EQ(Action(1, SortAction::SortIncreasing, 1, 3), 0);
    EXPECT_EQ(Action(1, SortAction::Clear), 0);
    EXPECT_EQ(Expression(1, SortExpression::ArraySize), 3);
    EXPECT_EQ(Values(), V({0, 0, 0}));
    EXPECT_EQ(Expression(1, SortExpression::SortedCount), 0);
    // With no sort made, the searches of the sorted arrays answer -1. An answer of 0 would mean
    // that a sort exists but does not contain the value.
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {0}), -1);
    EXPECT_EQ(Expression(1, SortExpression::FindInAddresses, {1}), -1);

    EXPECT_EQ(Action(1, SortAction::Resize, 0), 0);
    EXPECT_EQ(Expression(1, SortExpression::ArraySize), 0);
    // A search of an array with no elements answers -1 as well, although 0 is what a search of a
    // filled array gives for a missing value.
    EXPECT_EQ(Expression(1, SortExpression::FindInValues, {0}), -1);
    EXPECT_EQ(Expression(1, SortExpression::GetValue, {1}), 0);
    EXPECT_EQ(Action(1, SortAction::Clear), 0);  // on an empty array too
    EXPECT_EQ(Action(1, SortAction::Resize, 2), 0);
    EXPECT_EQ(Values(), V({0, 0}));
}

// An array that cannot be allocated leaves the object as it was.
TEST_F(SortHostTest, AResizeThatCannotAllocateChangesNothing) {
    CreateHolding({6, 1, 4});
    // The sort comes first so that the failed resize has all three arrays to preserve: a resize
    // that released the old ones before it had the new ones would lose them.
    EXPECT_EQ(Action(1, SortAction::SortDecreasing, 1, 3), 0);
    EXPECT_EQ(Action(1, SortAction::Resize, INT32_MAX), 0);
    EXPECT_EQ(Expression(1, SortExpression::ArraySize), 3);
    EXPECT_EQ(Values(), V({6, 1, 4}));
    EXPECT_EQ(SortedValues(), V({6, 4, 1}));
    EXPECT_EQ(Addresses(), V({1, 3, 2}));
    EXPECT_EQ(Action(1, SortAction::Set, 3, 5), 0);  // and it stays usable
    EXPECT_EQ(Expression(1, SortExpression::GetValue, {3}), 5);
}

// Searching the array or the addresses returns the first match, counted from 1. The sorted values
// are searched by halving, so among equal values the one returned depends on the steps and need
// not be the first.
TEST_F(SortHostTest, Searches) {
    CreateHolding({7, 3, 7, -2, 3});
    EXPECT_EQ(Expression(1, SortExpression::FindInValues, {7}), 1);  // the first of two
    EXPECT_EQ(Expression(1, SortExpression::FindInValues, {3}), 2);
    EXPECT_EQ(Expression(1, SortExpression::FindInValues, {8}), 0);
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {3}), -1);  // nothing sorted yet
    EXPECT_EQ(Expression(1, SortExpression::FindInAddresses, {1}), -1);

    EXPECT_EQ(Action(1, SortAction::SortIncreasing, 1, 5), 0);  // -2 3 3 7 7, addresses 4 2 5 1 3
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {-2}), 1);
    // The search starts at the middle, position 3, which already holds a 3, so the equal element
    // at position 2 is never reached.
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {3}), 3);  // the first element a step lands on
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {7}), 5);
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {100}),
              0);  // above every element: not found, nothing read past the end
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {-100}), 0);
    EXPECT_EQ(Expression(1, SortExpression::FindInAddresses, {5}), 3);
    EXPECT_EQ(Expression(1, SortExpression::FindInAddresses, {6}), 0);

    // The binary search assumes increasing order whatever the last sort was.
    EXPECT_EQ(Action(1, SortAction::SortDecreasing, 1, 5), 0);  // 7 7 3 3 -2
    // Position 3 still holds a 3 and is found at once. For 7 the search moves right, since 3 is
    // smaller, and for -2 it moves left; both go away from the value and end with 0.
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {3}), 3);
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {7}), 0);
    EXPECT_EQ(Expression(1, SortExpression::FindInSortedValues, {-2}), 0);
}

// Fixes the order of ties on both sides of the length where partitioning begins. Fifteen equal
// elements go through insertion, which moves nothing; sixteen are partitioned once, and that
// reorders their addresses.
TEST_F(SortHostTest, EqualValuesEndWhereTheStepsPutThem) {
    for (SortAction code : {SortAction::SortIncreasing, SortAction::SortDecreasing}) {
        SCOPED_TRACE(code == SortAction::SortIncreasing ? "increasing" : "decreasing");
        CreateHolding(V(16, 42));
        EXPECT_EQ(Action(1, code, 1, 15), 0);
        EXPECT_EQ(Addresses(), V({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
        EXPECT_EQ(Action(1, code, 1, 16), 0);
        // The pivot at position 8 is parked at 15. Both scans stop on equal values, so positions 2
        // and 14, 3 and 13, up to 7 and 9 are exchanged before the scans meet at 8, where the
        // pivot returns. Positions 1, 15 and 16 end unchanged.
        EXPECT_EQ(Addresses(), V({1, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 15, 16}));
        // Frees id 1 for the object the next pass creates.
        host.Destroy(1);
    }
}

// Random ranges with many ties, in both orders: what the routines leave is
// the range sort's arrangement of that range.
TEST_F(SortHostTest, RandomRangesWithTies) {
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(7);
    const int32_t size = 300;
    V values(size);
    // Only seven different values over 300 elements, so a range of more than seven must contain
    // ties.
    for (int32_t& v : values) v = std::uniform_int_distribution<int32_t>(-3, 3)(random);
    CreateHolding(values);
    for (int round = 0; round < 12; ++round) {
        const int32_t from = std::uniform_int_distribution<int32_t>(1, size - 1)(random);
        // Starting at from + 1 gives at least two elements, so the action never refuses the range.
        const int32_t to = std::uniform_int_distribution<int32_t>(from + 1, size)(random);
        const SortOrder order = round % 2 ? SortOrder::Decreasing : SortOrder::Increasing;
        // The bounds are inclusive and count from 1: from 2 to 4 copies indexes 1 to 3. Each round
        // copies from the unsorted values, as the action does.
        V expectedValues(values.begin() + (from - 1), values.begin() + to), expectedAddresses;
        for (int32_t k = from; k <= to; ++k) expectedAddresses.push_back(k);
        RangeSort(expectedValues.data(), expectedAddresses.data(), int32_t(expectedValues.size()), order);

        EXPECT_EQ(Action(1, order == SortOrder::Increasing ? SortAction::SortIncreasing : SortAction::SortDecreasing,
                         from, to),
                  0);
        ASSERT_EQ(SortedValues(), expectedValues) << from << " to " << to;
        ASSERT_EQ(Addresses(), expectedAddresses) << from << " to " << to;
    }
}

}  // namespace
}  // namespace sort_test
