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

#include <emmintrin.h>
#include <stdint.h>

enum class SortOrder { Increasing, Decreasing };

// The two orders RangeSort sorts by. The partition's scans compare four
// values at a time with the pivot (SSE2) for these; any other order is
// scanned one value at a time. Both stop at the same place.
struct IncreasingOrder {
    bool operator()(int32_t a, int32_t b) const { return a < b; }
};
struct DecreasingOrder {
    bool operator()(int32_t a, int32_t b) const { return a > b; }
};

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

// The partition's scans: from `from` up to the first value that does not
// belong before the pivot, and from `from` down to the first value the pivot
// does not belong before. The partition's bounds stop both inside lo..hi.
template <class Before>
int32_t ScanUp(const int32_t* values, int32_t from, int32_t hi, int32_t pivot, Before before) {
    while (before(values[from], pivot)) ++from;
    return from;
}

template <class Before>
int32_t ScanDown(const int32_t* values, int32_t from, int32_t lo, int32_t pivot, Before before) {
    while (before(pivot, values[from])) --from;
    return from;
}

// Whether a value lies above the pivot (Above) or below it: a scan goes on
// past such values.
template <bool Above>
inline bool Past(int32_t value, int32_t pivot) {
    return Above ? value > pivot : value < pivot;
}

// Bit k set when value k of the four at `at` lies past the pivot.
template <bool Above>
inline int FourPast(const int32_t* at, __m128i pivot) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return _mm_movemask_ps(_mm_castsi128_ps(Above ? _mm_cmpgt_epi32(four, pivot) : _mm_cmpgt_epi32(pivot, four)));
}

// Most scans stop at their first value, which is looked at alone; a longer
// one goes on four values at a time while all four lie inside lo..hi.
template <bool Above>
int32_t ScanUpPast(const int32_t* values, int32_t from, int32_t hi, int32_t pivot) {
    if (!Past<Above>(values[from], pivot)) return from;
    const __m128i p = _mm_set1_epi32(pivot);
    for (++from; from + 3 <= hi; from += 4) {
        const int past = FourPast<Above>(values + from, p);
        if (past != 0xF) return from + __builtin_ctz(~past);
    }
    while (Past<Above>(values[from], pivot)) ++from;
    return from;
}

template <bool Above>
int32_t ScanDownPast(const int32_t* values, int32_t from, int32_t lo, int32_t pivot) {
    if (!Past<Above>(values[from], pivot)) return from;
    const __m128i p = _mm_set1_epi32(pivot);
    for (--from; from - 3 >= lo; from -= 4) {
        const int past = FourPast<Above>(values + from - 3, p);
        if (past != 0xF) return from - 3 + (31 - __builtin_clz(~past & 0xF));
    }
    while (Past<Above>(values[from], pivot)) --from;
    return from;
}

inline int32_t ScanUp(const int32_t* values, int32_t from, int32_t hi, int32_t pivot, IncreasingOrder) {
    return ScanUpPast<false>(values, from, hi, pivot);
}
inline int32_t ScanUp(const int32_t* values, int32_t from, int32_t hi, int32_t pivot, DecreasingOrder) {
    return ScanUpPast<true>(values, from, hi, pivot);
}
inline int32_t ScanDown(const int32_t* values, int32_t from, int32_t lo, int32_t pivot, IncreasingOrder) {
    return ScanDownPast<true>(values, from, lo, pivot);
}
inline int32_t ScanDown(const int32_t* values, int32_t from, int32_t lo, int32_t pivot, DecreasingOrder) {
    return ScanDownPast<false>(values, from, lo, pivot);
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
        i = ScanUp(values, i + 1, hi, pivot, before);
        j = ScanDown(values, j - 1, lo, pivot, before);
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
// the two orders above. Kept generic so a test can drive it with an
// adversarial order.
template <class Before>
void RangeSortWith(int32_t* values, int32_t* addresses, int32_t count, Before before) {
    if (count < 2) return;
    range_sort_detail::SortPart(values, addresses, 0, count - 1, before);
}
