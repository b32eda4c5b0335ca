/*
 * Picks the comparison type once, so each order runs its own instantiation of RangeSortWith.
 */
#include "range_sort.h"

void RangeSort(int32_t* values, int32_t* addresses, int32_t count, SortOrder order) {
    if (order == SortOrder::Increasing)
        RangeSortWith(values, addresses, count, IncreasingOrder());
    else
        RangeSortWith(values, addresses, count, DecreasingOrder());
}
