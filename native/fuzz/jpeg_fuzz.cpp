// Picture bytes into the JPEG reader, read from memory as the object reads a
// file: the header, then the decode into rows of a width and height of the
// fuzzer's choosing (narrower, wider, shorter or taller than the picture),
// in a buffer of exactly their bytes. The reader must never read past the
// data, write past the rows, or leave anything of the library allocated.
#include <vector>

#include "fuzz_input.h"
#include "jpeg_memory.h"
#include "jpeg_reader.h"

namespace {

// Pictures up to this many pixels are decoded: more only costs time, the
// steps are the same.
constexpr uint64_t kMostPixels = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t shape = input.Byte();
    glimmet_test::JpegMemory memory{input.Rest(), input.RestSize()};
    JpegReader reader;
    memset(&reader, 0, sizeof reader);
    if (!ReadJpegHeader(&reader, glimmet_test::JpegMemory::Read, &memory)) {
        FUZZ_CHECK(!reader.created);
        return 0;
    }
    FUZZ_CHECK(memory.at <= memory.size);
    const uint64_t width = reader.decompressor.image_width, height = reader.decompressor.image_height;
    if (width * height > kMostPixels) {
        DestroyJpegDecompressor(&reader);
        return 0;
    }
    // The rows: the picture's size, or one of the sizes around it.
    const int32_t rowsWidth = int32_t(shape & 1 ? width : width / 2 + (shape >> 1 & 7) * width / 4 + 1);
    const int32_t rowsHeight = int32_t(shape & 16 ? height : height / 2 + (shape >> 5 & 7) * height / 4 + 1);
    const int64_t rowBytes = BitmapRowBytes(rowsWidth);
    std::vector<uint8_t> rows(size_t(rowBytes) * size_t(rowsHeight));
    DecodeJpegRows(&reader, rows.data(), rowsWidth, rowsHeight, rowBytes);
    FUZZ_CHECK(!reader.created);
    FUZZ_CHECK(memory.at <= memory.size);
    return 0;
}
