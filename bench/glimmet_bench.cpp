// Benchmarks of the Glimmet object's hot paths, each a ratio of two
// timings taken in the same run:
//   - resampling a 24-bit 1920 x 1080 picture to 1280 x 720 and to
//     3840 x 2160, against a plain separable resampler that works out the
//     same weights in floating point for every pixel;
//   - turning 1024 x 1024 by 33 degrees, against a plain per-pixel
//     nearest-neighbour loop;
//   - loading a 4000 x 3000 JPEG through the object, against decoding the
//     same file with libjpeg alone.
#include <windows.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench.h"
#include "host.h"
#include "jpeg_test_files.h"
#include "resample.h"
#include "rotate.h"

namespace {

double Best(int repeats, const std::function<void()>& work) { return BestSeconds(repeats, nullptr, work); }

// A 24-bit Surface with a busy picture in it.
struct BenchSurface {
    BenchSurface(int32_t width, int32_t height) {
        Morvane::ConstructSurface(&surface);
        Surface* prototype = nullptr;
        Morvane::GetPrototypeSurface(&prototype, 24, 1, 0);
        Morvane::CreateSurface(&surface, width, height, prototype);
    }
    ~BenchSurface() { Morvane::DestructSurface(&surface); }
    void Paint() {
        uint8_t* bits = Morvane::LockSurface(&surface);
        const int32_t w = Morvane::GetSurfaceWidth(&surface), h = Morvane::GetSurfaceHeight(&surface);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w * 3; ++x)
                bits[intptr_t(y) * surface.Pitch + x] = uint8_t((x * 7 + y * 13) ^ (x >> 5));
        Morvane::UnlockSurface(&surface);
    }
    Surface surface;
};

// --- the plain references ----------------------------------------------------------

// The weights of one output pixel, worked out afresh, in floating point.
void PixelWeights(int32_t i, int32_t n, int32_t m, int32_t& first, int32_t& last, double* weights) {
    const double scale = double(n) / double(m);
    const double support = scale < 1 ? 1 / scale : 1, f = scale < 1 ? scale : 1;
    const double centre = i / scale;
    first = std::max(0, int32_t(floor(centre - support)));
    last = std::min(m - 1, int32_t(ceil(centre + support)));
    double total = 0;
    for (int32_t j = first; j <= last; ++j) {
        const double x = fabs(centre - j) * f;
        const double w = x < 1 ? f * ((1 - x) + 2 * (1 - x) * (1 - x)) / 3 : 0;
        weights[j - first] = w;
        total += w;
    }
    for (int32_t k = 0; k <= last - first; ++k) weights[k] = total > 0 ? weights[k] / total : weights[k];
}

void ReferenceResample(const uint8_t* source, intptr_t sourcePitch, int32_t sw, int32_t sh, uint8_t* destination,
                       intptr_t destinationPitch, int32_t dw, int32_t dh) {
    std::vector<double> weights(size_t(2 * (std::max(sw / dw, sh / dh) + 2) + 1) + 8);
    std::vector<uint8_t> between(size_t(dw) * 3 * sh);
    for (int32_t y = 0; y < sh; ++y)
        for (int32_t x = 0; x < dw; ++x) {
            int32_t first, last;
            PixelWeights(x, dw, sw, first, last, weights.data());
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int32_t k = first; k <= last; ++k) sum += weights[k - first] * source[y * sourcePitch + k * 3 + c];
                between[(size_t(y) * dw + x) * 3 + c] = uint8_t(std::min(255.0, sum + 0.5));
            }
        }
    for (int32_t x = 0; x < dw; ++x)
        for (int32_t y = 0; y < dh; ++y) {
            int32_t first, last;
            PixelWeights(y, dh, sh, first, last, weights.data());
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int32_t k = first; k <= last; ++k)
                    sum += weights[k - first] * between[(size_t(k) * dw + x) * 3 + c];
                destination[y * destinationPitch + x * 3 + c] = uint8_t(std::min(255.0, sum + 0.5));
            }
        }
}

void ReferenceRotate(const uint8_t* source, intptr_t sourcePitch, int32_t sw, int32_t sh, uint8_t* destination,
                     intptr_t destinationPitch, int32_t dw, int32_t dh, double degrees) {
    const double radians = degrees * 3.14159265358979 / 180;
    const double c = cos(radians), s = sin(radians);
    for (int32_t y = 0; y < dh; ++y)
        for (int32_t x = 0; x < dw; ++x) {
            const double dx = x - dw / 2.0, dy = y - dh / 2.0;
            const long sx = lround(sw / 2.0 + dx * c - dy * s), sy = lround(sh / 2.0 + dx * s + dy * c);
            uint8_t* to = destination + y * destinationPitch + x * 3;
            if (sx >= 0 && sx < sw && sy >= 0 && sy < sh)
                memcpy(to, source + sy * sourcePitch + sx * 3, 3);
            else
                memset(to, 0, 3);
        }
}

// --- the entries ----------------------------------------------------------------------

double ResampleRatio(int32_t dw, int32_t dh) {
    const int32_t sw = 1920, sh = 1080;
    BenchSurface source(sw, sh), destination(dw, dh), reference(dw, dh);
    source.Paint();
    const double ours = Best(3, [&] { ResampleSurface(&source.surface, sw, sh, &destination.surface, dw, dh); });
    uint8_t* from = Morvane::LockSurface(&source.surface);
    uint8_t* to = Morvane::LockSurface(&reference.surface);
    const double plain =
        Best(1, [&] { ReferenceResample(from, source.surface.Pitch, sw, sh, to, reference.surface.Pitch, dw, dh); });
    Morvane::UnlockSurface(&reference.surface);
    Morvane::UnlockSurface(&source.surface);
    NoteTimes(ours, plain);
    return plain / ours;
}

double RotateRatio() {
    const int32_t size = 1024, degrees = 33;
    BenchSurface source(size, size);
    source.Paint();
    const TurnedSize turned = RotatedSize(size, size, degrees);
    BenchSurface destination(turned.Width, turned.Height), reference(turned.Width, turned.Height);
    const double ours = Best(5, [&] { RotateArbitrary(&destination.surface, &source.surface, degrees); });
    uint8_t* from = Morvane::LockSurface(&source.surface);
    uint8_t* to = Morvane::LockSurface(&reference.surface);
    const double plain = Best(5, [&] {
        ReferenceRotate(from, source.surface.Pitch, size, size, to, reference.surface.Pitch, turned.Width,
                        turned.Height, degrees);
    });
    Morvane::UnlockSurface(&reference.surface);
    Morvane::UnlockSurface(&source.surface);
    NoteTimes(ours, plain);
    return plain / ours;
}

void DecodeWithLibjpegAlone(const std::string& path) {
    FILE* file = fopen(path.c_str(), "rb");
    jpeg_decompress_struct decompressor;
    jpeg_error_mgr errors;
    decompressor.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decompressor);
    jpeg_stdio_src(&decompressor, file);
    jpeg_read_header(&decompressor, TRUE);
    jpeg_start_decompress(&decompressor);
    std::vector<JSAMPLE> line(size_t(decompressor.output_width) * decompressor.output_components);
    JSAMPROW rows[1] = {line.data()};
    while (decompressor.output_scanline < decompressor.output_height) jpeg_read_scanlines(&decompressor, rows, 1);
    jpeg_finish_decompress(&decompressor);
    jpeg_destroy_decompress(&decompressor);
    fclose(file);
}

double JpegLoadRatio() {
    glimmet_test::ScratchFolder folder;
    const std::string path =
        folder.Write("large.jpg", glimmet_test::MakeJpeg(4000, 3000, JCS_RGB, [](int32_t x, int32_t y, int32_t c) {
                         return uint8_t((x / 3 + y / 5 + c * 40) ^ ((x * y) >> 9));
                     }));
    const std::string other = folder.Write(
        "other.jpg", glimmet_test::MakeJpeg(8, 8, JCS_RGB, [](int32_t, int32_t, int32_t) { return uint8_t(9); }));
    host::Host host(320, 240, 0xFFFFFF);
    host::Plugin& plugin = host.Load("V", "Vistane");
    std::vector<uint8_t> record(288, 0);
    record[0] = 30;  // Size of a record without a name
    record[6] = 2;   // Version
    host.Create(1, plugin, 0, 0, record);
    // Each run loads the small picture first, untimed, so that the large one
    // is loaded afresh (the same name twice loads nothing).
    const double ours = BestSeconds(
        3, [&] { host.Action(1, 0, reinterpret_cast<intptr_t>(other.c_str())); },
        [&] { host.Action(1, 0, reinterpret_cast<intptr_t>(path.c_str())); });
    const double plain = Best(3, [&] { DecodeWithLibjpegAlone(path); });
    host.Destroy(1);
    NoteTimes(ours, plain);
    return ours / plain;
}

}  // namespace

// Registered with the benchmark runner: name and the measured ratio.
BenchEntries GlimmetBenchmarks() {
    return {
        {"glimmet: resample 1920x1080 -> 1280x720, float reference / ours", [] { return ResampleRatio(1280, 720); }},
        {"glimmet: resample 1920x1080 -> 3840x2160, float reference / ours", [] { return ResampleRatio(3840, 2160); }},
        {"glimmet: rotate 1024x1024 by 33 deg, per-pixel loop / ours", RotateRatio},
        {"glimmet: load 4000x3000 JPEG, through the object / libjpeg alone", JpegLoadRatio},
    };
}
