// Surfaces for the Glimmet tests: made through the host library, freed at
// the end of the scope, read and written pixel by pixel.
#pragma once

#include <stdint.h>

#include <vector>

#include "morvane.h"

namespace glimmet_test {

class TestSurface {
public:
    TestSurface() { Morvane::ConstructSurface(&surface_); }
    TestSurface(int32_t width, int32_t height, int32_t depth) : TestSurface() { Create(width, height, depth); }
    ~TestSurface() { Morvane::DestructSurface(&surface_); }
    TestSurface(const TestSurface&) = delete;
    TestSurface& operator=(const TestSurface&) = delete;

    bool Create(int32_t width, int32_t height, int32_t depth) {
        Surface* prototype = nullptr;
        if (!Morvane::GetPrototypeSurface(&prototype, depth, 1, 0)) return false;
        return Morvane::CreateSurface(&surface_, width, height, prototype) != 0;
    }
    Surface* get() { return &surface_; }
    int32_t Width() { return Morvane::GetSurfaceWidth(&surface_); }
    int32_t Height() { return Morvane::GetSurfaceHeight(&surface_); }
    int32_t Depth() { return Morvane::GetSurfaceDepth(&surface_); }

    Colour At(int32_t x, int32_t y) {
        Colour c = 0xDEADBEEF;
        Morvane::GetPixel(&surface_, x, y, &c);
        return c;
    }
    void Set(int32_t x, int32_t y, Colour c) { Morvane::SetPixel(&surface_, x, y, c); }
    template <typename Rule>
    void Fill(Rule colourAt) {
        for (int32_t y = 0; y < Height(); ++y)
            for (int32_t x = 0; x < Width(); ++x) Set(x, y, colourAt(x, y));
    }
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

// A distinct, non-zero colour for each position of a small picture.
inline Colour Distinct(int32_t x, int32_t y) { return 0x00203040u + Colour(x) * 0x00000011u + Colour(y) * 0x00001300u; }

}  // namespace glimmet_test
