// Sizes into the resampling filter: the weight table for any pair of
// lengths, and both passes over pictures of the sizes asked, each in a
// buffer of exactly its bytes. Every output byte must lie between the
// smallest and the largest input byte its weights reach (the kernel never
// goes negative; the truncated weights may lose one step below), and the
// weights of an output add up to at most one.
#include <vector>

#include "fuzz_input.h"
#include "resample.h"

namespace {

void CheckTable(const ResampleWeights& table, int32_t n, int32_t m) {
    FUZZ_CHECK(table.count == n);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t first = table.first[i], last = table.last[i];
        FUZZ_CHECK(first >= 0 && last < m && last - first + 1 <= table.maxTaps);
        int64_t total = 0;
        for (int32_t k = 0; k <= last - first; ++k) {
            FUZZ_CHECK(table.WeightsOf(i)[k] >= 0);
            total += table.WeightsOf(i)[k];
        }
        FUZZ_CHECK(total <= kWeightOne);
    }
}

// The range of the bytes output o of a line can come from.
void CheckLine(const uint8_t* input, intptr_t inputStep, const uint8_t* output, intptr_t outputStep,
               const ResampleWeights& table) {
    for (int32_t o = 0; o < table.count; ++o)
        for (int channel = 0; channel < 3; ++channel) {
            int low = 255, high = 0;
            for (int32_t k = table.first[o]; k <= table.last[o]; ++k) {
                const int value = input[k * inputStep + channel];
                low = value < low ? value : low;
                high = value > high ? value : high;
            }
            const int got = output[o * outputStep + channel];
            if (table.first[o] <= table.last[o]) FUZZ_CHECK(got + 1 >= low && got <= high);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    if (input.Byte() & 1) {
        // The table alone, for lengths no picture of the tests reaches.
        const int32_t n = int32_t(input.Word() & 0xFFFF) - 8, m = int32_t(input.Word() & 0xFFFF) - 8;
        ResampleWeights* table = BuildResampleWeights(n, m, ResampleScale(n, m));
        FUZZ_CHECK((table != nullptr) == (n > 0 && m > 0));
        if (table) CheckTable(*table, n, m);
        FreeResampleWeights(table);
        return 0;
    }
    const int32_t sw = input.Between1And(64), sh = input.Between1And(64);
    const int32_t dw = input.Between1And(128), dh = input.Between1And(128);
    std::vector<uint8_t> source(size_t(sw) * sh * 3);
    for (size_t i = 0; i < source.size(); ++i) source[i] = input.Byte();

    ResampleWeights* rows = BuildResampleWeights(dw, sw, ResampleScale(dw, sw));
    ResampleWeights* columns = BuildResampleWeights(dh, sh, ResampleScale(dh, sh));
    FUZZ_CHECK(rows && columns);
    CheckTable(*rows, dw, sw);
    CheckTable(*columns, dh, sh);

    // The horizontal pass row by row, then the vertical one over whole rows,
    // as the object resizes a 24-bit picture.
    std::vector<uint8_t> between(size_t(dw) * sh * 3), destination(size_t(dw) * dh * 3);
    for (int32_t y = 0; y < sh; ++y) {
        ResampleLine(&source[size_t(y) * sw * 3], 3, &between[size_t(y) * dw * 3], 3, *rows);
        CheckLine(&source[size_t(y) * sw * 3], 3, &between[size_t(y) * dw * 3], 3, *rows);
    }
    std::vector<uint32_t> sums(size_t(dw) * 3);
    ResampleColumnPixels(between.data(), dw * 3, destination.data(), dw * 3, dw * 3, *columns, sums.data());
    for (int32_t x = 0; x < dw; ++x)
        CheckLine(&between[size_t(x) * 3], dw * 3, &destination[size_t(x) * 3], dw * 3, *columns);

    // The column pass one column at a time, as for Surfaces of other depths,
    // gives the same bytes.
    std::vector<uint8_t> byColumn(destination.size());
    for (int32_t x = 0; x < dw; ++x)
        ResampleLine(&between[size_t(x) * 3], dw * 3, &byColumn[size_t(x) * 3], dw * 3, *columns);
    FUZZ_CHECK(byColumn == destination);

    FreeResampleWeights(rows);
    FreeResampleWeights(columns);
    return 0;
}
