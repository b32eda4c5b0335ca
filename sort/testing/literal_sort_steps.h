// The sort's steps written out as plainly as possible: recursion into the
// left part, loop on the right. The reference for what RangeSort must
// produce, in the unit tests and the fuzzer.
#pragma once

#include <stdint.h>

#include <algorithm>
#include <vector>

namespace sort_test {

struct LiteralSteps {
    std::vector<int32_t>& v;
    std::vector<int32_t>& a;
    bool decreasing;
    int depth = 0;
    int deepest = 0;

    bool Greater(int32_t x, int32_t y) const { return decreasing ? x < y : x > y; }
    bool Less(int32_t x, int32_t y) const { return decreasing ? x > y : x < y; }
    void Exchange(int x, int y) {
        std::swap(v[x], v[y]);
        std::swap(a[x], a[y]);
    }

    void Sort(int lo, int hi) {
        deepest = std::max(deepest, ++depth);
        while (hi - lo >= 15) {
            const int mid = (lo + hi) / 2;
            if (Greater(v[lo], v[mid])) Exchange(lo, mid);
            if (Greater(v[lo], v[hi])) Exchange(lo, hi);
            if (Greater(v[mid], v[hi])) Exchange(mid, hi);
            Exchange(mid, hi - 1);
            const int32_t p = v[hi - 1];
            int i = lo, j = hi - 1;
            for (;;) {
                i += 1;
                while (Less(v[i], p)) i += 1;
                j -= 1;
                while (Greater(v[j], p)) j -= 1;
                if (i >= j) break;
                Exchange(i, j);
            }
            Exchange(i, hi - 1);
            Sort(lo, i - 1);
            lo = i + 1;
        }
        for (int k = lo + 1; k <= hi; ++k) {
            const int32_t heldValue = v[k], heldAddress = a[k];
            int m = k - 1;
            while (m >= lo && Greater(v[m], heldValue)) {
                v[m + 1] = v[m];
                a[m + 1] = a[m];
                m -= 1;
            }
            v[m + 1] = heldValue;
            a[m + 1] = heldAddress;
        }
        --depth;
    }
};

}  // namespace sort_test
