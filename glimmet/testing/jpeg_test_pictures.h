// JPEG files for the tests, made with libjpeg's own compressor, and ways to
// spoil them.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <functional>
#include <vector>

#include <jpeglib.h>

namespace glimmet_test {

struct Rgb {
    uint8_t red, green, blue;
};

// A JPEG of width x height in the colour space given (3 components for
// RGB, 1 for grey, 4 for CMYK), quality 100 without chroma subsampling so
// flat areas decode to within a step or two. pixel(x, y, component).
// Progressive: in the library's simple series of scans.
std::vector<uint8_t> MakeJpeg(int32_t width, int32_t height, J_COLOR_SPACE space,
                              const std::function<uint8_t(int32_t, int32_t, int32_t)>& pixel, bool progressive = false);
// A colour JPEG whose rows are `top` above `split` and `bottom` from it on.
std::vector<uint8_t> TwoBandJpeg(int32_t width, int32_t height, int32_t split, Rgb top, Rgb bottom);

// A progressive grey JPEG of `scans` scans: libjpeg's progression with its
// first scan (the DC scan) repeated, as a file made to cost its decoder one
// pass over the picture a scan. At least the progression's own count.
std::vector<uint8_t> ProgressiveJpeg(int32_t width, int32_t height, int scans);
// The scans of a JPEG: its start-of-scan markers.
int ScanCount(const std::vector<uint8_t>& jpeg);

// The same JPEG declaring another size in its frame header.
std::vector<uint8_t> WithDeclaredSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height);
// The same JPEG without its quantisation tables: the header reads, the
// decode fails.
std::vector<uint8_t> WithoutQuantisationTables(const std::vector<uint8_t>& jpeg);

}  // namespace glimmet_test
