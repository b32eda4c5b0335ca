/*
 * Keeps an array of 32-bit integers and, beside it, a sorted snapshot of one range: the copied
 * values and, in step with them, the one-based positions they came from. InitialiseSortData must
 * come before the other routines, and ReleaseSortData ends the record's use. Each count is 0
 * whenever its arrays are null, and the readers and searches rely on that instead of testing
 * pointers. Element writes leave the snapshot as it was; clearing, resizing or a new successful
 * sort drops it.
 */
#include "array_operations.h"

#include <stdlib.h>
#include <string.h>

#include "range_sort.h"

namespace {

// An all-zero array of count (> 0) elements, or none.
int32_t* NewArray(int32_t count) {
    // A refused count and a failed calloc both come back as null, so callers have one case to
    // handle.
    if (count <= 0 || count > kMaxArrayElements) return nullptr;
    return static_cast<int32_t*>(calloc(size_t(count), sizeof(int32_t)));
}

void FreeSortedArrays(SortRunData* data) {
    free(data->SortedValues);
    free(data->Addresses);
    data->SortedValues = nullptr;
    data->Addresses = nullptr;
    // With the count at 0, At and LinearFind never touch the null pointers.
    data->SortedCount = 0;
}

bool InRange(int32_t position, int32_t count) { return position >= 1 && position <= count; }

int32_t At(const int32_t* array, int32_t count, int32_t position) {
    return InRange(position, count) ? array[position - 1] : 0;
}

int32_t LinearFind(const int32_t* array, int32_t count, int32_t value) {
    if (count <= 0) return -1;
    for (int32_t k = 0; k < count; ++k)
        if (array[k] == value) return k + 1;
    return 0;
}

// Element arithmetic wraps at 32 bits.
int32_t Wrap(uint32_t value) { return int32_t(value); }

}  // namespace

void InitialiseSortData(SortRunData* data, int32_t arraySize) {
    // Nothing is freed first, so arrays the record already held would leak.
    data->Values = NewArray(arraySize);
    data->ArraySize = data->Values ? arraySize : 0;
    data->SortedCount = 0;
    data->SortedValues = nullptr;
    data->Addresses = nullptr;
}

void ReleaseSortData(SortRunData* data) {
    free(data->Values);
    data->Values = nullptr;
    data->ArraySize = 0;
    FreeSortedArrays(data);
}

void SetElement(SortRunData* data, int32_t position, int32_t value) {
    if (InRange(position, data->ArraySize)) data->Values[position - 1] = value;
}

void AddToElement(SortRunData* data, int32_t position, int32_t value) {
    if (InRange(position, data->ArraySize)) {
        int32_t& element = data->Values[position - 1];
        // The sum is made unsigned because signed overflow is undefined: 2147483647 plus 1 gives
        // -2147483648.
        element = Wrap(uint32_t(element) + uint32_t(value));
    }
}

void SubtractFromElement(SortRunData* data, int32_t position, int32_t value) {
    if (InRange(position, data->ArraySize)) {
        int32_t& element = data->Values[position - 1];
        element = Wrap(uint32_t(element) - uint32_t(value));
    }
}

void ClearArrays(SortRunData* data) {
    if (data->Values) memset(data->Values, 0, size_t(data->ArraySize) * sizeof(int32_t));
    FreeSortedArrays(data);
}

void ResizeArray(SortRunData* data, int32_t size) {
    if (size < 0) return;
    int32_t* values = nullptr;
    if (size > 0) {
        values = NewArray(size);
        if (!values) return;  // keep everything as it was
    }
    // The old array goes only once its replacement exists, so a failed allocation loses nothing.
    free(data->Values);
    data->Values = values;
    data->ArraySize = size;
    FreeSortedArrays(data);
}

void SortRange(SortRunData* data, int32_t from, int32_t to, SortOrder order) {
    if (!(from >= 1 && from < to && to <= data->ArraySize)) return;
    const int32_t count = to - from + 1;
    int32_t* sortedValues = NewArray(count);
    int32_t* addresses = NewArray(count);
    if (!sortedValues || !addresses) {
        free(sortedValues);
        free(addresses);
        return;  // the earlier sorted state stays
    }
    FreeSortedArrays(data);
    memcpy(sortedValues, data->Values + (from - 1), size_t(count) * sizeof(int32_t));
    // Sorting 2..4 of {9, 5, 7, 1} starts with values {5, 7, 1} and addresses {2, 3, 4};
    // increasing order leaves {1, 5, 7} and {4, 2, 3}.
    for (int32_t k = 0; k < count; ++k) addresses[k] = from + k;
    RangeSort(sortedValues, addresses, count, order);
    data->SortedValues = sortedValues;
    data->Addresses = addresses;
    data->SortedCount = count;
}

int32_t ValueAt(const SortRunData* data, int32_t position) { return At(data->Values, data->ArraySize, position); }

int32_t SortedValueAt(const SortRunData* data, int32_t position) {
    return At(data->SortedValues, data->SortedCount, position);
}

int32_t AddressAt(const SortRunData* data, int32_t position) {
    return At(data->Addresses, data->SortedCount, position);
}

int32_t FindInValues(const SortRunData* data, int32_t value) {
    return LinearFind(data->Values, data->ArraySize, value);
}

// Takes a position in Values and tells where the sort put that element: with addresses {4, 2, 3},
// 4 gives 1.
int32_t FindInAddresses(const SortRunData* data, int32_t value) {
    return LinearFind(data->Addresses, data->SortedCount, value);
}

// Among equal values the first one probed wins, not the first in the array: 5 in {5, 5, 5} gives
// 2.
int32_t FindInSortedValues(const SortRunData* data, int32_t value) {
    const int32_t count = data->SortedCount;
    if (count <= 0) return -1;
    int32_t lo = 0;
    // hi starts one past the last element, so mid can reach count: 9 in {1, 5, 7} probes 1, 2,
    // then 3, which must not be read.
    int32_t hi = count;
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (mid == count) return 0;  // past the last element: not there
        const int32_t element = data->SortedValues[mid];
        if (element < value)
            lo = mid + 1;
        else if (element > value)
            hi = mid - 1;
        else
            return mid + 1;
    }
    return 0;
}
