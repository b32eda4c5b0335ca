// The object's own resizing filter: a separable cubic-shaped kernel over
// 24-bit pixels, weights in fixed point with 16 fraction bits. This is the
// arithmetic on plain pixel memory; resample_surface.h runs it over Surfaces.
#pragma once

#include <stdint.h>

constexpr int32_t kWeightOne = 65536;                   // 1.0 in the weights' fixed point
constexpr int32_t kWeightHalf = 32768;                  // the rounding half every sum starts from
constexpr int32_t kWeightedByteMax = 255 * kWeightOne;  // a sum above this is clamped to 255
constexpr int32_t kResampleDepth = 24;
constexpr int32_t kResampleBytesPerPixel = 3;

// For each of n outputs, the inputs first..last that contribute and their
// weights (maxTaps slots per output). first > last means none.
struct ResampleWeights {
    int32_t count;
    int32_t maxTaps;
    int32_t* first;
    int32_t* last;
    int32_t* weights;  // count x maxTaps

    const int32_t* WeightsOf(int32_t output) const { return weights + int64_t(output) * maxTaps; }
};

// n outputs from m inputs; scale is n / m. None when n or m is not
// positive or the table cannot be allocated.
ResampleWeights* BuildResampleWeights(int32_t n, int32_t m, double scale);
void FreeResampleWeights(ResampleWeights* weights);
// scale as the passes compute it: n / m in double precision, both unsigned.
double ResampleScale(int32_t n, int32_t m);

// One output line of 24-bit pixels from one input line. Consecutive input
// pixels are inputStep bytes apart, output pixels outputStep bytes apart.
void ResampleLine(const uint8_t* input, intptr_t inputStep, uint8_t* output, intptr_t outputStep,
                  const ResampleWeights& weights);

// The vertical pass on whole rows of rowBytes bytes: output row y of
// weights.count from the source rows its weights name. sums holds rowBytes
// entries of scratch.
void ResampleColumnPixels(const uint8_t* source, intptr_t sourcePitch, uint8_t* destination, intptr_t destinationPitch,
                          int32_t rowBytes, const ResampleWeights& weights, uint32_t* sums);
