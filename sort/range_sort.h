// The sort behind "Sort array increasing/decreasing order": a quicksort with
// a median-of-three pivot that hands ranges of fewer than 16 elements to a
// straight insertion sort. Each value carries its address with it.
//
// Which address ends where among equal values is visible to the application
// (the address array), so the steps are kept exactly. Only the order in which
// disjoint parts are finished differs from a plain left-first recursion: the
// smaller part is sorted by a nested call and the larger one by the loop, so
// the nesting stays below log2(count) levels on any input. Every part is
// sorted by the same steps whenever it is reached, so the result is the same.
// A range whose values all differ and already stand in order, or in the
// opposite order, has only one sorted arrangement: RangeSort gives it
// straight away.
#pragma once

#include <stdint.h>

enum class SortOrder { Increasing, Decreasing };

// Sorts values[0..count-1] and moves addresses[k] along with values[k].
// Allocates nothing.
void RangeSort(int32_t* values, int32_t* addresses, int32_t count, SortOrder order);

namespace range_sort_detail {

// Parts shorter than this go to the insertion sort.
constexpr int32_t kInsertionLimit = 16;

inline void Exchange(int32_t* values, int32_t* addresses, int32_t a, int32_t b) {
    const int32_t value = values[a];
    values[a] = values[b];
    values[b] = value;
    const int32_t address = addresses[a];
    addresses[a] = addresses[b];
    addresses[b] = address;
}

// before(x, y): x belongs strictly before y in the requested order.
template <class Before>
void InsertionSort(int32_t* values, int32_t* addresses, int32_t lo, int32_t hi, Before before) {
    for (int32_t k = lo + 1; k <= hi; ++k) {
        const int32_t heldValue = values[k];
        const int32_t heldAddress = addresses[k];
        int32_t place = k;
        while (place > lo && before(heldValue, values[place - 1])) {
            values[place] = values[place - 1];
            addresses[place] = addresses[place - 1];
            --place;
        }
        values[place] = heldValue;
        addresses[place] = heldAddress;
    }
}

// Median-of-three pivot and partition of lo..hi (at least 16 elements).
// Returns the pivot's final position.
template <class Before>
int32_t Partition(int32_t* values, int32_t* addresses, int32_t lo, int32_t hi, Before before) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (before(values[mid], values[lo])) Exchange(values, addresses, lo, mid);
    if (before(values[hi], values[lo])) Exchange(values, addresses, lo, hi);
    if (before(values[hi], values[mid])) Exchange(values, addresses, mid, hi);
    Exchange(values, addresses, mid, hi - 1);
    const int32_t pivot = values[hi - 1];
    // values[lo] and values[hi - 1] stop the scans, so neither leaves lo..hi.
    int32_t i = lo;
    int32_t j = hi - 1;
    for (;;) {
        do ++i;
        while (before(values[i], pivot));
        do --j;
        while (before(pivot, values[j]));
        if (i >= j) break;
        Exchange(values, addresses, i, j);
    }
    Exchange(values, addresses, i, hi - 1);
    return i;
}

template <class Before>
void SortPart(int32_t* values, int32_t* addresses, int32_t lo, int32_t hi, Before before) {
    while (hi - lo >= kInsertionLimit - 1) {
        const int32_t pivotAt = Partition(values, addresses, lo, hi, before);
        if (pivotAt - lo < hi - pivotAt) {
            SortPart(values, addresses, lo, pivotAt - 1, before);
            lo = pivotAt + 1;
        } else {
            SortPart(values, addresses, pivotAt + 1, hi, before);
            hi = pivotAt - 1;
        }
    }
    InsertionSort(values, addresses, lo, hi, before);
}

}  // namespace range_sort_detail

// The same sort with any strict order on the values; RangeSort uses it with
// < and >. Kept generic so a test can drive it with an adversarial order.
template <class Before>
void RangeSortWith(int32_t* values, int32_t* addresses, int32_t count, Before before) {
    if (count < 2) return;
    range_sort_detail::SortPart(values, addresses, 0, count - 1, before);
}
