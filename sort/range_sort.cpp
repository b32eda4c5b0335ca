#include "range_sort.h"

#include <algorithm>

namespace {

enum class Run { InOrder, Reversed, Neither };

// Whether the values stand strictly in the order asked for, strictly against
// it, or neither; stops at the first pair that decides it.
template <class Before>
Run WholeRun(const int32_t* values, int32_t count, Before before) {
    int32_t k = 1;
    while (k < count && before(values[k - 1], values[k])) ++k;
    if (k == count) return Run::InOrder;
    if (k > 1) return Run::Neither;
    while (k < count && before(values[k], values[k - 1])) ++k;
    return k == count ? Run::Reversed : Run::Neither;
}

// With no two values equal there is only one sorted arrangement, whatever
// steps reach it: a range already in order stays as it is and one in the
// opposite order is turned round, without the quicksort's passes over it.
template <class Before>
void SortValuesWith(int32_t* values, int32_t* addresses, int32_t count, Before before) {
    switch (WholeRun(values, count, before)) {
        case Run::InOrder: return;
        case Run::Reversed:
            std::reverse(values, values + count);
            std::reverse(addresses, addresses + count);
            return;
        case Run::Neither: RangeSortWith(values, addresses, count, before);
    }
}

}  // namespace

void RangeSort(int32_t* values, int32_t* addresses, int32_t count, SortOrder order) {
    if (order == SortOrder::Increasing)
        SortValuesWith(values, addresses, count, IncreasingOrder());
    else
        SortValuesWith(values, addresses, count, DecreasingOrder());
}
