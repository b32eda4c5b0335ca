/*
 * Compresses pictures in memory with libjpeg, then edits the finished bytes to make files that are
 * costly to decode or spoilt. The edits find their place by walking the marker segments from byte
 * 2, so they act on what stands before the first scan's coded data.
 */
#include "jpeg_test_pictures.h"

#include <stdlib.h>
#include <string.h>

namespace glimmet_test {

std::vector<uint8_t> MakeJpeg(int32_t width, int32_t height, J_COLOR_SPACE space,
                              const std::function<uint8_t(int32_t, int32_t, int32_t)>& pixel, bool progressive) {
    jpeg_compress_struct compressor;
    jpeg_error_mgr errors;
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&compressor, &memory, &size);
    const int components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
    compressor.image_width = JDIMENSION(width);
    compressor.image_height = JDIMENSION(height);
    compressor.input_components = components;
    compressor.in_color_space = space;
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, 100, TRUE);
    // jpeg_set_defaults gives the luma of an RGB picture 2x2 sampling, so the factors can be set
    // to 1 only after it.
    for (int c = 0; c < compressor.num_components; ++c) {
        compressor.comp_info[c].h_samp_factor = 1;
        compressor.comp_info[c].v_samp_factor = 1;
    }
    if (progressive) jpeg_simple_progression(&compressor);
    jpeg_start_compress(&compressor, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * components);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c) row[size_t(x) * components + c] = pixel(x, y, c);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&compressor, rows, 1);
    }
    jpeg_finish_compress(&compressor);
    // The library allocated this buffer and leaves it to the caller: the bytes are copied out
    // first, and jpeg_destroy_compress does not free it.
    std::vector<uint8_t> bytes(memory, memory + size);
    jpeg_destroy_compress(&compressor);
    free(memory);
    return bytes;
}

std::vector<uint8_t> TwoBandJpeg(int32_t width, int32_t height, int32_t split, Rgb top, Rgb bottom) {
    return MakeJpeg(width, height, JCS_RGB, [=](int32_t, int32_t y, int32_t c) {
        const Rgb& band = y < split ? top : bottom;
        return c == 0 ? band.red : c == 1 ? band.green : band.blue;
    });
}

namespace {

// Offset of the first marker 0xFF `code` after the start of image, or 0.
size_t FindMarker(const std::vector<uint8_t>& jpeg, uint8_t code) {
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        if (jpeg[at + 1] == code) return at;
        // A segment's big-endian length counts its own two bytes but not the marker's: a segment
        // at 2 of length 16 puts the next marker at 20.
        at += 2 + (size_t(jpeg[at + 2]) << 8 | jpeg[at + 3]);
    }
    return 0;
}

}  // namespace

int ScanCount(const std::vector<uint8_t>& jpeg) {
    // Entropy-coded data stuffs every 0xFF with a 0x00, so the pair below is
    // only ever a marker.
    int scans = 0;
    for (size_t at = 0; at + 1 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA) ++scans;
    return scans;
}

std::vector<uint8_t> ProgressiveJpeg(int32_t width, int32_t height, int scans) {
    const std::vector<uint8_t> jpeg = MakeJpeg(
        width, height, JCS_GRAYSCALE, [](int32_t x, int32_t y, int32_t) { return uint8_t(x * 7 + y * 3); }, true);
    // The first scan runs from its marker to the next marker that is neither
    // a stuffed byte nor a restart.
    const size_t start = FindMarker(jpeg, 0xDA);
    // The search starts past the scan's header. The mask folds 0xD0 to 0xD7 into 0xD0, so restarts
    // are passed over, while 0xC4 or 0xDA ends the scan.
    size_t end = start + 2 + (size_t(jpeg[start + 2]) << 8 | jpeg[start + 3]);
    while (end + 1 < jpeg.size() && !(jpeg[end] == 0xFF && jpeg[end + 1] != 0x00 && (jpeg[end + 1] & 0xF8) != 0xD0))
        ++end;
    std::vector<uint8_t> repeated(jpeg.begin(), jpeg.begin() + end);
    // With 6 scans present and 10 asked for, four copies follow the original first scan; when
    // enough are present, none is added.
    for (int k = ScanCount(jpeg); k < scans; ++k)
        repeated.insert(repeated.end(), jpeg.begin() + start, jpeg.begin() + end);
    repeated.insert(repeated.end(), jpeg.begin() + end, jpeg.end());
    return repeated;
}

std::vector<uint8_t> WithDeclaredSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
    const size_t frame = FindMarker(jpeg, 0xC0);  // baseline frame header
    if (frame) {
        // The height comes before the width, high byte first: 300 is stored as 0x01, 0x2C. A
        // progressive file has frame marker 0xC2, so it comes back unchanged.
        jpeg[frame + 5] = uint8_t(height >> 8);
        jpeg[frame + 6] = uint8_t(height);
        jpeg[frame + 7] = uint8_t(width >> 8);
        jpeg[frame + 8] = uint8_t(width);
    }
    return jpeg;
}

std::vector<uint8_t> WithoutQuantisationTables(const std::vector<uint8_t>& jpeg) {
    std::vector<uint8_t> result = jpeg;
    // Erasing shifts the later segments down, so each search starts again from the front until no
    // table segment is left.
    for (size_t at; (at = FindMarker(result, 0xDB)) != 0;) {
        const size_t length = 2 + (size_t(result[at + 2]) << 8 | result[at + 3]);
        result.erase(result.begin() + at, result.begin() + at + length);
    }
    return result;
}

}  // namespace glimmet_test
