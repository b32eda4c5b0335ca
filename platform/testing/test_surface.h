// A Surface for tests: made through the host library from a prototype of the
// wanted depth, freed at the end of the scope, read and written pixel by
// pixel.
#pragma once

#include <stdint.h>

#include <vector>

#include "morvane.h"
#include "standin.h"
#include "surface_scope.h"

namespace test_support {

// The next `count` calls of a host operation fail while this lives (the
// stand-in library's StandinFailNext); what is left of them ends with it.
class FailingCalls {
public:
    FailingCalls(int32_t operation, int32_t count) : operation_(operation) {
        Morvane::StandinFailNext(operation, count);
    }
    ~FailingCalls() { Morvane::StandinFailNext(operation_, 0); }
    FailingCalls(const FailingCalls&) = delete;
    FailingCalls& operator=(const FailingCalls&) = delete;

private:
    int32_t operation_;
};

class TestSurface {
public:
    TestSurface() = default;
    // width x height pixels of `depth` bits.
    TestSurface(int32_t width, int32_t height, int32_t depth) { Create(width, height, depth); }

    // The host library reads only the depth of a prototype request; the
    // other two arguments are left at 0.
    bool Create(int32_t width, int32_t height, int32_t depth) {
        Surface* prototype = nullptr;
        if (!Morvane::GetPrototypeSurface(&prototype, depth, 0, 0)) return false;
        return Morvane::CreateSurface(&surface_, width, height, prototype) != 0;
    }
    Surface* get() { return &surface_; }
    operator Surface*() { return &surface_; }
    int32_t Width() { return Morvane::GetSurfaceWidth(&surface_); }
    int32_t Height() { return Morvane::GetSurfaceHeight(&surface_); }
    int32_t Depth() { return Morvane::GetSurfaceDepth(&surface_); }

    Colour At(int32_t x, int32_t y) {
        Colour c = 0xDEADBEEF;
        Morvane::GetPixel(&surface_, x, y, &c);
        return c;
    }
    void Set(int32_t x, int32_t y, Colour c) { Morvane::SetPixel(&surface_, x, y, c); }
    // Every pixel set to colourAt(x, y).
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
    ScopedSurface surface_;
};

}  // namespace test_support
