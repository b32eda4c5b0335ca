// Helpers of the Morvane tests: Surfaces that clean up after themselves and
// a plain pixel model to compare them with.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "morvane.h"
#include "standin.h"

namespace morvane_test {

const int32_t kDepths[] = {8, 15, 16, 24, 32};
const int32_t kTrueColourDepths[] = {24, 32};

// A Surface constructed in place, destructed at the end of the scope.
class TestSurface {
public:
    TestSurface() { Morvane::ConstructSurface(&surface_); }
    // width x height pixels of `depth` bits (a prototype of that depth).
    TestSurface(int32_t width, int32_t height, int32_t depth) : TestSurface() { Create(width, height, depth); }
    ~TestSurface() { Morvane::DestructSurface(&surface_); }
    TestSurface(const TestSurface&) = delete;
    TestSurface& operator=(const TestSurface&) = delete;

    bool Create(int32_t width, int32_t height, int32_t depth) {
        Surface* prototype = nullptr;
        if (!Morvane::GetPrototypeSurface(&prototype, depth, 0, 0)) return false;
        return Morvane::CreateSurface(&surface_, width, height, prototype) != 0;
    }
    Surface* get() { return &surface_; }
    operator Surface*() { return &surface_; }
    int32_t Width() { return Morvane::GetSurfaceWidth(&surface_); }
    int32_t Height() { return Morvane::GetSurfaceHeight(&surface_); }

    Colour At(int32_t x, int32_t y) {
        Colour c = 0xDEADBEEF;
        Morvane::GetPixel(&surface_, x, y, &c);
        return c;
    }
    void Set(int32_t x, int32_t y, Colour c) { Morvane::SetPixel(&surface_, x, y, c); }

    // Every pixel, rows from the top.
    std::vector<Colour> Pixels() {
        std::vector<Colour> all;
        for (int32_t y = 0; y < Height(); ++y)
            for (int32_t x = 0; x < Width(); ++x) all.push_back(At(x, y));
        return all;
    }

private:
    Surface surface_;
};

// The colour a Surface of `depth` bits holds after SetPixel(colour).
inline Colour Representable(int32_t depth, Colour colour) {
    TestSurface one(1, 1, depth);
    one.Set(0, 0, colour);
    return one.At(0, 0);
}

// A distinct colour for each pixel position, never 0.
inline Colour Distinct(int32_t x, int32_t y) { return 0x00102030u + static_cast<Colour>(x) * 0x0000001Fu + static_cast<Colour>(y) * 0x00002300u; }

inline Colour Rgb(int r, int g, int b) { return static_cast<Colour>(r | (g << 8) | (b << 16)); }

}  // namespace morvane_test
