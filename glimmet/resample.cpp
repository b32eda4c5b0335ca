#include "resample.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

double ResampleScale(int32_t n, int32_t m) { return double(uint32_t(n)) / double(uint32_t(m)); }

// ---------------------------------------------------------------------------
// Weights
// ---------------------------------------------------------------------------

namespace {

// The kernel at distance x (in output units when shrinking, input units
// otherwise): 1 at 0, falling to 0 at 1, scaled by f so that a shrinking
// kernel spread over more inputs keeps its area.
double KernelWeight(double x, double f) {
    if (x >= 1) return 0;
    const double closeness = 1 - x;
    return f * (closeness + 2 * closeness * closeness) / 3;
}

}  // namespace

ResampleWeights* BuildResampleWeights(int32_t n, int32_t m, double scale) {
    if (n <= 0 || m <= 0 || !(scale > 0)) return nullptr;
    double support = 1, f = 1;
    if (scale < 1) {  // shrinking: the kernel widens to cover 1 / scale inputs
        support = 1 / scale;
        f = scale;
    }
    // n x maxTaps stays near 2m + 3n whatever the scale. The sizes are
    // counted in 64 bits, where they cannot wrap, and a table whose bytes
    // would not fit a signed 32-bit count is refused: no 32-bit process
    // could hold it, and the 64-bit build refuses it alike.
    if (!(support <= double(INT32_MAX))) return nullptr;
    const uint64_t maxTaps = 2 * uint64_t(ceil(support)) + 1;
    const uint64_t slots = uint64_t(n) * maxTaps;
    if (slots > uint64_t(INT32_MAX)) return nullptr;
    const uint64_t bytes = sizeof(ResampleWeights) + sizeof(int32_t) * (2 * uint64_t(n) + slots);
    if (bytes > uint64_t(INT32_MAX)) return nullptr;

    ResampleWeights* table = static_cast<ResampleWeights*>(malloc(size_t(bytes)));
    double* raw = static_cast<double*>(malloc(sizeof(double) * size_t(maxTaps)));
    if (!table || !raw) {
        free(table);
        free(raw);
        return nullptr;
    }
    table->count = n;
    table->maxTaps = int32_t(maxTaps);
    table->first = reinterpret_cast<int32_t*>(table + 1);
    table->last = table->first + n;
    table->weights = table->last + n;

    for (int32_t i = 0; i < n; ++i) {
        // Output i sits on input position i * m / n, with no half-pixel shift.
        const double centre = i / scale;
        int64_t first = int64_t(floor(centre - support));
        if (first < 0) first = 0;
        int64_t last = int64_t(ceil(centre + support));
        if (last >= m - 1) last = m - 1;
        // More taps than the table holds (a tap or two, where the kernel's
        // ends fall between inputs): the first ones go.
        while (last - first + 1 > int64_t(maxTaps)) ++first;

        // Zero-weight taps at either end are dropped as they are met; a
        // weight is stored relative to the first tap still kept.
        double total = 0;
        for (int64_t j = first; j <= last; ++j) {
            const double w = KernelWeight(fabs(centre - double(j)) * f, f);
            raw[j - first] = w;
            if (w == 0) {
                const bool atFirst = j == first, atLast = j == last;
                if (atFirst) ++first;
                if (atLast) --last;
            } else {
                total += w;
            }
        }

        table->first[i] = int32_t(first);
        table->last[i] = int32_t(last);
        int32_t* weights = table->weights + int64_t(i) * int64_t(maxTaps);
        for (int64_t k = 0; k <= last - first; ++k) {
            const double share = total > 0 ? raw[k] / total : raw[k];
            weights[k] = int32_t(share * kWeightOne);
        }
    }
    free(raw);
    return table;
}

void FreeResampleWeights(ResampleWeights* weights) { free(weights); }

// ---------------------------------------------------------------------------
// Pixel work on locked memory
// ---------------------------------------------------------------------------

namespace {

inline uint8_t WeightedByte(uint32_t sum) {
    if (sum > uint32_t(kWeightedByteMax)) sum = kWeightedByteMax;
    return uint8_t(sum >> 16);
}

}  // namespace

void ResampleLine(const uint8_t* input, intptr_t inputStep, uint8_t* output, intptr_t outputStep,
                  const ResampleWeights& weights) {
    for (int32_t o = 0; o < weights.count; ++o, output += outputStep) {
        uint32_t blue = kWeightHalf, green = kWeightHalf, red = kWeightHalf;
        const int32_t first = weights.first[o], last = weights.last[o];
        const int32_t* w = weights.WeightsOf(o);
        const uint8_t* pixel = input + first * inputStep;
        for (int32_t k = first; k <= last; ++k, pixel += inputStep, ++w) {
            const uint32_t c = uint32_t(*w);
            blue += c * pixel[0];
            green += c * pixel[1];
            red += c * pixel[2];
        }
        output[0] = WeightedByte(blue);
        output[1] = WeightedByte(green);
        output[2] = WeightedByte(red);
    }
}

// Whole rows at once: each output row accumulates its input rows, byte by
// byte. The sums are those of a column-by-column walk, in a cache-friendly
// order.
void ResampleColumnPixels(const uint8_t* source, intptr_t sourcePitch, uint8_t* destination, intptr_t destinationPitch,
                          int32_t rowBytes, const ResampleWeights& weights, uint32_t* sums) {
    for (int32_t y = 0; y < weights.count; ++y, destination += destinationPitch) {
        for (int32_t i = 0; i < rowBytes; ++i) sums[i] = kWeightHalf;
        const int32_t first = weights.first[y], last = weights.last[y];
        const int32_t* w = weights.WeightsOf(y);
        for (int32_t k = first; k <= last; ++k) {
            const uint32_t c = uint32_t(w[k - first]);
            const uint8_t* row = source + k * sourcePitch;
            for (int32_t i = 0; i < rowBytes; ++i) sums[i] += c * row[i];
        }
        for (int32_t i = 0; i < rowBytes; ++i) destination[i] = WeightedByte(sums[i]);
    }
}
