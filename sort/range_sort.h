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
//
// For the two orders RangeSort uses, a part whose arrangement after the steps
// is known without running them gets it straight away (TakeShortcut): one
// whose values all differ and stand in order, or in the opposite order, but
// for a few at the end has only one sorted arrangement; one whose values are
// all equal has the arrangement that the steps' exchanges of equal values
// give, which depends on nothing but its length and is made by moving
// addresses alone.
#pragma once

#include <emmintrin.h>
#include <stdint.h>

#include <algorithm>

#include "sort_order.h"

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

// --- parts whose arrangement is known -----------------------------------------
// Only the places of equal values show which steps ran: a part whose values
// all differ has one sorted arrangement, however it is reached.

// A part ordered but for at most this many values at its end has them merged
// in when no value occurs twice: the steps leave such parts behind on
// ordered data (the median of three moves a value or two to the end).
constexpr int32_t kOrderedTailLimit = 8;

enum class Run { InOrder, Reversed, AllEqual };

// The longest run at the start of lo..hi (two elements or more): values
// strictly in the order asked for, strictly against it, or all equal; it
// ends at `last`.
struct RunAtStart {
    Run kind;
    int32_t last;
};

template <class Before>
RunAtStart RunAtStartOf(const int32_t* values, int32_t lo, int32_t hi, Before before) {
    int32_t k = lo + 1;
    if (before(values[lo], values[k])) {
        while (k < hi && before(values[k], values[k + 1])) ++k;
        return {Run::InOrder, k};
    }
    if (before(values[k], values[lo])) {
        while (k < hi && before(values[k + 1], values[k])) ++k;
        return {Run::Reversed, k};
    }
    while (k < hi && values[k + 1] == values[lo]) ++k;
    return {Run::AllEqual, k};
}

// Whether the values at five points from lo to hi - kOrderedTailLimit stand
// as a run from lo would have them (all in order, all against it, or all
// equal): a cheap look that spares most parts a run cannot finish the scan
// of RunAtStartOf.
template <class Before>
bool MayRunNearEnd(const int32_t* values, int32_t lo, int32_t hi, Before before) {
    const int32_t end = hi - kOrderedTailLimit, step = (end - lo) / 4;
    const bool inOrder = before(values[lo], values[end]), against = before(values[end], values[lo]);
    for (int32_t at = lo; at < end; at += step) {
        const int32_t a = values[at], b = values[at + step < end ? at + step : end];
        if (before(a, b) != inOrder || before(b, a) != against) return false;
    }
    return true;
}

// Whether `value` equals one of values[lo..last], which stand strictly in
// `order`.
template <class Order>
bool OccursIn(const int32_t* values, int32_t lo, int32_t last, int32_t value, Order order) {
    const int32_t* end = values + last + 1;
    const int32_t* at = std::lower_bound(values + lo, end, value, order);
    return at != end && !order(value, *at);
}

// Whether the values after `last` (a few) differ from each other and from
// every value of the run lo..last, strictly in or against the order: then
// no value of lo..hi occurs twice.
template <class Before>
bool TailRepeatsNothing(const int32_t* values, int32_t lo, int32_t last, int32_t hi, bool reversed, Before before) {
    const auto against = [before](int32_t a, int32_t b) { return before(b, a); };
    for (int32_t k = last + 1; k <= hi; ++k) {
        for (int32_t other = last + 1; other < k; ++other)
            if (values[other] == values[k]) return false;
        if (reversed ? OccursIn(values, lo, last, values[k], against) : OccursIn(values, lo, last, values[k], before))
            return false;
    }
    return true;
}

// lo..last in order, last + 1..hi at most kOrderedTailLimit values: sorts
// those few and merges them in from the end, each value of the run moving
// once at most.
template <class Before>
void MergeTail(int32_t* values, int32_t* addresses, int32_t lo, int32_t last, int32_t hi, Before before) {
    int32_t tailValues[kOrderedTailLimit], tailAddresses[kOrderedTailLimit];
    const int32_t count = hi - last;
    for (int32_t k = 0; k < count; ++k) {
        tailValues[k] = values[last + 1 + k];
        tailAddresses[k] = addresses[last + 1 + k];
    }
    InsertionSort(tailValues, tailAddresses, 0, count - 1, before);
    int32_t to = hi, from = last;
    for (int32_t t = count - 1; t >= 0; --t) {
        for (; from >= lo && before(tailValues[t], values[from]); --from, --to) {
            values[to] = values[from];
            addresses[to] = addresses[from];
        }
        values[to] = tailValues[t];
        addresses[to] = tailAddresses[t];
        --to;
    }
}

// The steps on a part whose values are all equal, where no comparison holds:
// the median of three exchanges nothing, the pivot (from mid) goes to hi - 1,
// each scan stops at its first value, so the exchanges turn lo + 1 .. hi - 2
// round and the scans meet at mid, where the pivot comes back; the parts on
// either side are all equal again, and the insertion sort moves nothing. The
// values stay as they are; only the addresses move.
inline void EqualPart(int32_t* addresses, int32_t lo, int32_t hi) {
    while (hi - lo >= kInsertionLimit - 1) {
        const int32_t mid = lo + (hi - lo) / 2;
        std::swap(addresses[mid], addresses[hi - 1]);
        std::reverse(addresses + lo + 1, addresses + hi - 1);
        std::swap(addresses[mid], addresses[hi - 1]);
        if (mid - lo < hi - mid) {
            EqualPart(addresses, lo, mid - 1);
            lo = mid + 1;
        } else {
            EqualPart(addresses, mid + 1, hi);
            hi = mid - 1;
        }
    }
}

// Gives lo..hi (16 elements or more) its arrangement after the steps when
// that is known without running them: all values equal, or all different
// and ordered (in or against the order) but for a few at the end. False,
// with nothing moved, when the steps must run. Only for the two orders of
// RangeSort: a test drives the plain steps with orders of its own.
template <class Before>
bool TakeShortcut(int32_t*, int32_t*, int32_t, int32_t, Before) {
    return false;
}

template <class Order>
bool TakeKnownShortcut(int32_t* values, int32_t* addresses, int32_t lo, int32_t hi, Order before) {
    if (!MayRunNearEnd(values, lo, hi, before)) return false;
    const RunAtStart run = RunAtStartOf(values, lo, hi, before);
    if (run.kind == Run::AllEqual) {
        if (run.last != hi) return false;
        EqualPart(addresses, lo, hi);
        return true;
    }
    const bool reversed = run.kind == Run::Reversed;
    if (hi - run.last > kOrderedTailLimit || !TailRepeatsNothing(values, lo, run.last, hi, reversed, before))
        return false;
    if (reversed) {
        std::reverse(values + lo, values + run.last + 1);
        std::reverse(addresses + lo, addresses + run.last + 1);
    }
    MergeTail(values, addresses, lo, run.last, hi, before);
    return true;
}
inline bool TakeShortcut(int32_t* values, int32_t* addresses, int32_t lo, int32_t hi, IncreasingOrder before) {
    return TakeKnownShortcut(values, addresses, lo, hi, before);
}
inline bool TakeShortcut(int32_t* values, int32_t* addresses, int32_t lo, int32_t hi, DecreasingOrder before) {
    return TakeKnownShortcut(values, addresses, lo, hi, before);
}

// --- the steps ---------------------------------------------------------------------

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
        if (TakeShortcut(values, addresses, lo, hi, before)) return;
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
