// Benchmarks of the Glimmet object's hot paths, each a ratio of two
// timings taken in the same run:
//   - resampling a 24-bit 1920 x 1080 picture to 1280 x 720 and to
//     3840 x 2160, against a plain separable resampler that works out the
//     same weights in floating point for every pixel, and against
//     stb_image_resize at the same sizes (another filter: time only);
//   - turning 1024 x 1024 by 33 degrees, against a plain per-pixel
//     nearest-neighbour loop;
//   - growth: resampling and turning at three sizes, each side twice the
//     last (four times the pixels), against the smallest size's time scaled
//     by the pixel count, so 1.00 means linear; beside them memcpy of the
//     smallest size's bytes grown sixteenfold, the memory's own growth;
//   - loading a 4000 x 3000 JPEG through the object, against decoding the
//     same file with libjpeg alone; then the load split into the object's
//     part (probe, decode into the bitmap) against libjpeg decoding to the
//     same blue-green-red bytes, and the host library's part (Surface
//     creation, LoadFromDib) against memcpy of the same bytes.
// Where the host library does part of an entry's work (Surfaces made,
// filled, locked, loaded), its time is printed apart and the ratio taken on
// the object's own part: the library here is our stand-in.
#include <windows.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench.h"
#include "host.h"
#include "library_clock.h"
#include "surface_scope.h"
#include "jpeg_file.h"
#include "jpeg_test_files.h"
#include "resample_surface.h"
#include "rotate_surface.h"

// The library reference, compiled here once.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
#pragma GCC diagnostic pop

namespace {

double Best(int repeats, const std::function<void()>& work) { return BestSeconds(repeats, nullptr, work); }

// Best of `repeats` runs of work that calls the host library from the bench
// itself or from the loaded Glimmet object: its own part and the library's.
SplitSeconds BestSplit(int repeats, const std::function<void()>& prepare, const std::function<void()>& work) {
    LibraryClock clock({GetModuleHandleA(nullptr), GetModuleHandleA("Vistane.dll")});
    return BestSplitSeconds(clock, repeats, prepare, work);
}
SplitSeconds BestSplit(int repeats, const std::function<void()>& work) { return BestSplit(repeats, nullptr, work); }

// The entry's own part against the reference, the library's time apart.
void NoteSplit(const SplitSeconds& ours, double referenceSeconds) {
    NoteTimes(ours.own, referenceSeconds);
    NoteLibraryTime(ours.library);
}

// A 24-bit Surface with a busy picture in it.
struct BenchSurface {
    BenchSurface(int32_t width, int32_t height) {
        Surface* prototype = nullptr;
        Morvane::GetPrototypeSurface(&prototype, 24, 1, 0);
        Morvane::CreateSurface(&surface, width, height, prototype);
    }
    void Paint() {
        SurfaceLock lock(&surface);
        for (int32_t y = 0; y < lock.Height(); ++y)
            for (int32_t x = 0; x < lock.Width() * 3; ++x) lock.Row(y)[x] = uint8_t((x * 7 + y * 13) ^ (x >> 5));
    }
    ScopedSurface surface;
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

// --- resampling and turning --------------------------------------------------------

SplitSeconds ResampleSeconds(BenchSurface& source, int32_t sw, int32_t sh, BenchSurface& destination, int32_t dw,
                             int32_t dh, int repeats) {
    return BestSplit(repeats, [&] { ResampleSurface(&source.surface, sw, sh, &destination.surface, dw, dh); });
}

double ResampleRatio(int32_t dw, int32_t dh) {
    const int32_t sw = 1920, sh = 1080;
    BenchSurface source(sw, sh), destination(dw, dh), reference(dw, dh);
    source.Paint();
    const SplitSeconds ours = ResampleSeconds(source, sw, sh, destination, dw, dh, 3);
    SurfaceLock sourceLock(&source.surface), referenceLock(&reference.surface);
    uint8_t *from = sourceLock.Bits(), *to = referenceLock.Bits();
    const double plain =
        Best(1, [&] { ReferenceResample(from, sourceLock.Pitch(), sw, sh, to, referenceLock.Pitch(), dw, dh); });
    referenceLock.Unlock();
    sourceLock.Unlock();
    NoteSplit(ours, plain);
    return plain / ours.own;
}

double ResampleAgainstLibrary(int32_t dw, int32_t dh) {
    const int32_t sw = 1920, sh = 1080;
    BenchSurface source(sw, sh), destination(dw, dh), reference(dw, dh);
    source.Paint();
    SurfaceLock sourceLock(&source.surface), referenceLock(&reference.surface);
    uint8_t *from = sourceLock.Bits(), *to = referenceLock.Bits();
    const double library =
        Best(5, [&] { stbir_resize_uint8(from, sw, sh, sourceLock.Pitch(), to, dw, dh, referenceLock.Pitch(), 3); });
    referenceLock.Unlock();
    sourceLock.Unlock();
    const SplitSeconds ours = ResampleSeconds(source, sw, sh, destination, dw, dh, 5);
    NoteSplit(ours, library);
    return library / ours.own;
}

// Step 0, 1 or 2 of the growth: 1920 x 1080 to 1280 x 720, each step
// doubling every side. Even the smallest exceeds the second-level cache, so
// the steps show the algorithm's growth rather than the caches'. The own
// parts are compared.
double ResampleGrowth(int step) {
    auto timeAt = [](int k) {
        const int32_t sw = 1920 << k, sh = 1080 << k, dw = 1280 << k, dh = 720 << k;
        BenchSurface source(sw, sh), destination(dw, dh);
        source.Paint();
        return ResampleSeconds(source, sw, sh, destination, dw, dh, 5);
    };
    const SplitSeconds first = timeAt(0);
    const double linear = first.own * double(1 << (2 * step));
    const SplitSeconds ours = step == 0 ? first : timeAt(step);
    NoteSplit(ours, linear);
    return ours.own / linear;
}

// The memory bus's own growth, for comparison with the two above: memcpy of
// `bytes` times four to the `step`, against the smallest copy scaled
// linearly. Beyond the caches a copy grows faster than linearly too.
double CopyGrowth(size_t bytes, int step) {
    auto timeOf = [](size_t n, int repeats) {
        std::vector<uint8_t> from(n, 2), to(n, 1);
        return Best(repeats, [&] { memcpy(to.data(), from.data(), n); });
    };
    const double linear = timeOf(bytes, 15) * double(1 << (2 * step));
    const double ours = timeOf(bytes << (2 * step), 7);
    NoteTimes(ours, linear);
    return ours / linear;
}

SplitSeconds RotateSeconds(int32_t size, int32_t degrees, int repeats) {
    BenchSurface source(size, size);
    source.Paint();
    const TurnedSize turned = RotatedSize(size, size, degrees);
    BenchSurface destination(turned.width, turned.height);
    return BestSplit(repeats, [&] { RotateArbitrary(&destination.surface, &source.surface, degrees); });
}

double RotateRatio() {
    const int32_t size = 1024, degrees = 33;
    BenchSurface source(size, size);
    source.Paint();
    const TurnedSize turned = RotatedSize(size, size, degrees);
    BenchSurface destination(turned.width, turned.height), reference(turned.width, turned.height);
    const SplitSeconds ours = BestSplit(5, [&] { RotateArbitrary(&destination.surface, &source.surface, degrees); });
    SurfaceLock sourceLock(&source.surface), referenceLock(&reference.surface);
    uint8_t *from = sourceLock.Bits(), *to = referenceLock.Bits();
    const double plain = Best(5, [&] {
        ReferenceRotate(from, sourceLock.Pitch(), size, size, to, referenceLock.Pitch(), turned.width, turned.height,
                        degrees);
    });
    referenceLock.Unlock();
    sourceLock.Unlock();
    NoteSplit(ours, plain);
    return plain / ours.own;
}

// Step 0, 1 or 2: 1024 x 1024, 2048 x 2048, 4096 x 4096, by 33 degrees.
double RotateGrowth(int step) {
    const SplitSeconds first = RotateSeconds(1024, 33, 7);
    const double linear = first.own * double(1 << (2 * step));
    const SplitSeconds ours = step == 0 ? first : RotateSeconds(1024 << step, 33, 5);
    NoteSplit(ours, linear);
    return ours.own / linear;
}

// --- loading a JPEG -------------------------------------------------------------------

const int32_t kLargeJpegWidth = 4000, kLargeJpegHeight = 3000;

std::string WriteLargeJpeg(glimmet_test::ScratchFolder& folder) {
    return folder.Write(
        "large.jpg",
        glimmet_test::MakeJpeg(kLargeJpegWidth, kLargeJpegHeight, JCS_RGB, [](int32_t x, int32_t y, int32_t c) {
            return uint8_t((x / 3 + y / 5 + c * 40) ^ ((x * y) >> 9));
        }));
}

// libjpeg alone, decoding to `space` one scan line at a time into a fresh
// buffer that keeps the whole picture, as the object's bitmap does. Fresh
// memory costs its first touch (the system maps it in a page at a time; on
// our machines that is over a third of a large decode's time), so a
// reference that wrote every line into the same buffer would neither hold
// the same bytes nor pay that cost.
void DecodeWithLibjpegAlone(const std::string& path, J_COLOR_SPACE space) {
    FILE* file = fopen(path.c_str(), "rb");
    jpeg_decompress_struct decompressor;
    jpeg_error_mgr errors;
    decompressor.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decompressor);
    jpeg_stdio_src(&decompressor, file);
    jpeg_read_header(&decompressor, TRUE);
    decompressor.out_color_space = space;
    jpeg_start_decompress(&decompressor);
    const size_t lineBytes = size_t(decompressor.output_width) * decompressor.output_components;
    std::unique_ptr<JSAMPLE[]> picture(new JSAMPLE[lineBytes * decompressor.output_height]);  // not cleared
    while (decompressor.output_scanline < decompressor.output_height) {
        JSAMPROW row = picture.get() + lineBytes * decompressor.output_scanline;
        jpeg_read_scanlines(&decompressor, &row, 1);
    }
    jpeg_finish_decompress(&decompressor);
    jpeg_destroy_decompress(&decompressor);
    fclose(file);
}

double JpegLoadRatio() {
    glimmet_test::ScratchFolder folder;
    const std::string path = WriteLargeJpeg(folder);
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
    const SplitSeconds ours = BestSplit(
        3, [&] { host.Action(1, 0, reinterpret_cast<intptr_t>(other.c_str())); },
        [&] { host.Action(1, 0, reinterpret_cast<intptr_t>(path.c_str())); });
    const double plain = Best(3, [&] { DecodeWithLibjpegAlone(path, JCS_RGB); });
    host.Destroy(1);
    NoteSplit(ours, plain);
    return ours.own / plain;
}

// The object's own part of a load: the probe, the bitmap it allocates and
// the decode into it, as the loader does them before handing the bitmap to
// the host library.
double JpegObjectPartRatio() {
    glimmet_test::ScratchFolder folder;
    const std::string path = WriteLargeJpeg(folder);
    const SplitSeconds ours = BestSplit(3, [&] {
        JpegReader reader;
        memset(&reader, 0, sizeof reader);
        reader.keepOpen = true;
        PictureInfo info;
        if (!ProbeJpeg(path.c_str(), &info, &reader)) return;
        const int32_t size = Morvane::WriteDibHeader(0, 4, info.Width, info.Height, nullptr);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(size));
        void* bitmap = GlobalLock(block);
        Morvane::WriteDibHeader(0, 4, info.Width, info.Height, bitmap);
        DecodeJpegToBitmap(bitmap, size_t(size), &reader);
        GlobalUnlock(block);
        GlobalFree(block);
    });
    const double plain = Best(3, [&] { DecodeWithLibjpegAlone(path, JCS_EXT_BGR); });
    NoteSplit(ours, plain);
    return ours.own / plain;
}

// A decoded 4000 x 3000 bitmap, as the object hands it to the host library.
std::vector<uint8_t> LargeBitmap() {
    const int32_t size = Morvane::WriteDibHeader(0, 4, kLargeJpegWidth, kLargeJpegHeight, nullptr);
    std::vector<uint8_t> bitmap(size_t(size), 0);
    Morvane::WriteDibHeader(0, 4, kLargeJpegWidth, kLargeJpegHeight, bitmap.data());
    for (size_t i = sizeof(BITMAPINFOHEADER); i < bitmap.size(); ++i) bitmap[i] = uint8_t(i * 7 + (i >> 11));
    return bitmap;
}

// One memcpy of the large picture's pixel bytes: the reference of the host
// library's part.
double LargePictureCopySeconds() {
    const size_t bytes = size_t(BitmapRowBytes(kLargeJpegWidth)) * kLargeJpegHeight;
    std::vector<uint8_t> from(bytes, 2), to(bytes, 1);
    return Best(5, [&] { memcpy(to.data(), from.data(), bytes); });
}

// A fresh 24-bit Surface of the large picture's size made and freed; with a
// bitmap, cleared and filled from it in between, as a load does.
double FreshSurfaceSeconds(const uint8_t* bitmap) {
    Surface* prototype = nullptr;
    Morvane::GetPrototypeSurface(&prototype, 24, 1, 0);
    return Best(3, [&] {
        ScopedSurface picture;
        Morvane::CreateSurface(&picture, kLargeJpegWidth, kLargeJpegHeight, prototype);
        if (bitmap) {
            Morvane::FillSurface(&picture, 0);
            Morvane::LoadFromDib(&picture, bitmap, 0, 1);
        }
    });
}

// The host library's part of a load: a Surface of the picture's size made,
// cleared and filled from the bitmap, against one memcpy of the pixel bytes.
double JpegLibraryPartRatio() {
    const std::vector<uint8_t> bitmap = LargeBitmap();
    const double ours = FreshSurfaceSeconds(bitmap.data());
    const double plain = LargePictureCopySeconds();
    NoteTimes(ours, plain);
    return ours / plain;
}

// Surface creation alone: the first touch of fresh memory.
double CreateSurfaceRatio() {
    const double ours = FreshSurfaceSeconds(nullptr);
    const double plain = LargePictureCopySeconds();
    NoteTimes(ours, plain);
    return ours / plain;
}

// LoadFromDib alone, into a 24-bit Surface already of the picture's size.
double LoadFromDibRatio() {
    const std::vector<uint8_t> bitmap = LargeBitmap();
    BenchSurface picture(kLargeJpegWidth, kLargeJpegHeight);
    const double ours = Best(5, [&] { Morvane::LoadFromDib(&picture.surface, bitmap.data(), 0, 1); });
    const double plain = LargePictureCopySeconds();
    NoteTimes(ours, plain);
    return ours / plain;
}

}  // namespace

// Registered with the benchmark runner: name and the measured ratio.
BenchEntries GlimmetBenchmarks() {
    return {
        {"glimmet: resample 1920x1080 -> 1280x720, float reference / ours", [] { return ResampleRatio(1280, 720); }},
        {"glimmet: resample 1920x1080 -> 3840x2160, float reference / ours", [] { return ResampleRatio(3840, 2160); }},
        {"glimmet: resample 1920x1080 -> 1280x720, stb_image_resize / ours",
         [] { return ResampleAgainstLibrary(1280, 720); }},
        {"glimmet: resample 1920x1080 -> 3840x2160, stb_image_resize / ours",
         [] { return ResampleAgainstLibrary(3840, 2160); }},
        {"glimmet: resample growth 1920x1080 -> 1280x720 (x1 pixels), time / linear", [] { return ResampleGrowth(0); }},
        {"glimmet: resample growth 3840x2160 -> 2560x1440 (x4), time / linear", [] { return ResampleGrowth(1); }},
        {"glimmet: resample growth 7680x4320 -> 5120x2880 (x16), time / linear", [] { return ResampleGrowth(2); }},
        {"glimmet: memcpy of 1920x1080 24-bit bytes x16, time / linear", [] { return CopyGrowth(1920 * 1080 * 3, 2); }},
        {"glimmet: rotate 1024x1024 by 33 deg, per-pixel loop / ours", RotateRatio},
        {"glimmet: rotate growth 1024x1024 by 33 deg (x1 pixels), time / linear", [] { return RotateGrowth(0); }},
        {"glimmet: rotate growth 2048x2048 (x4), time / linear", [] { return RotateGrowth(1); }},
        {"glimmet: rotate growth 4096x4096 (x16), time / linear", [] { return RotateGrowth(2); }},
        {"glimmet: memcpy of the 1024x1024 turn's bytes x16, time / linear",
         [] {
             const TurnedSize turned = RotatedSize(1024, 1024, 33);
             return CopyGrowth(size_t(turned.width) * turned.height * 3, 2);
         }},
        {"glimmet: load 4000x3000 JPEG, through the object / libjpeg alone", JpegLoadRatio},
        {"glimmet: load JPEG, object's part / libjpeg alone to BGR", JpegObjectPartRatio},
        {"glimmet: load JPEG, library's part (create, fill, LoadFromDib) / memcpy", JpegLibraryPartRatio},
        {"glimmet: CreateSurface 4000x3000 24-bit (and its release) / memcpy", CreateSurfaceRatio},
        {"glimmet: LoadFromDib 4000x3000 24-bit / memcpy", LoadFromDibRatio},
    };
}
