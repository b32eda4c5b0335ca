// Sizes and angles into the turns. Any angle and size gives a turned size
// without overflow; for pictures that fit in memory the pixel work runs
// into a destination of exactly the turned size. Every source pixel holds a
// value that says where it came from, so each turned pixel must be colour 0
// or an unbroken source pixel, and a quarter turn must put every pixel
// where the rule says.
#include <vector>

#include "fuzz_input.h"
#include "rotate.h"

namespace {

// Pixel (x, y) of a w-wide picture: its index plus one in its bytes, low
// byte first, so no pixel is colour 0 and a torn pixel shows.
void Mark(uint8_t* pixel, int32_t bytes, uint32_t index) {
    for (int32_t b = 0; b < bytes; ++b) pixel[b] = uint8_t((index + 1) >> (8 * b));
}

uint32_t MarkOf(const uint8_t* pixel, int32_t bytes) {
    uint32_t value = 0;
    for (int32_t b = 0; b < bytes; ++b) value |= uint32_t(pixel[b]) << (8 * b);
    return value;
}

struct Picture {
    Picture(int32_t width, int32_t height, int32_t bytes, int32_t padding)
        : pitch(width * bytes + padding), pixels(size_t(pitch) * height) {
        view = PixelView{pixels.data(), pitch, width, height, bytes};
    }
    int32_t pitch;
    std::vector<uint8_t> pixels;
    PixelView view;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int32_t degrees = int32_t(input.Word());
    const int32_t angle = NormaliseAngle(degrees);
    FUZZ_CHECK(angle >= 0 && angle < 360);

    // The turned size of any picture the host could ask for.
    const int32_t anyWidth = int32_t(input.Word() & 0x7FFFFFFF), anyHeight = int32_t(input.Word() & 0x7FFFFFFF);
    const TurnedSize anySize = RotatedSize(anyWidth, anyHeight, degrees);
    FUZZ_CHECK(anySize.width >= 1 && anySize.height >= 1);

    const uint8_t shape = input.Byte();
    const int32_t bytes = 1 + (shape & 3), padding = (shape >> 2) & 7;
    const int32_t width = input.Between1And(120), height = input.Between1And(120);
    // Pixels of one byte or two hold only 255 or 65535 marks: the values
    // wrap, which still tells a colour-0 pixel from a copied one.
    Picture source(width, height, bytes, padding);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            Mark(&source.pixels[size_t(y) * source.pitch + size_t(x) * bytes], bytes,
                 uint32_t(y * width + x) % (bytes == 1   ? 255u
                                            : bytes == 2 ? 65535u
                                                         : 0xFFFFFFFEu));

    if (angle == 90 || angle == 270) {
        Picture turned(height, width, bytes, padding);
        TurnQuarterPixels(source.view, turned.view, angle == 270);
        for (int32_t y = 0; y < width; ++y)
            for (int32_t x = 0; x < height; ++x) {
                // Counter-clockwise the top-right pixel lands top-left; clockwise the bottom-left.
                const int32_t sx = angle == 90 ? width - 1 - y : y, sy = angle == 90 ? x : height - 1 - x;
                FUZZ_CHECK(MarkOf(&turned.pixels[size_t(y) * turned.pitch + size_t(x) * bytes], bytes) ==
                           MarkOf(&source.pixels[size_t(sy) * source.pitch + size_t(sx) * bytes], bytes));
            }
        return 0;
    }
    const TurnedSize turnedSize = RotatedSize(width, height, angle);
    FUZZ_CHECK(turnedSize.width <= width + height && turnedSize.height <= width + height);
    Picture turned(turnedSize.width, turnedSize.height, bytes, padding);
    TurnArbitraryPixels(source.view, turned.view, angle);
    const uint32_t limit = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
    for (int32_t y = 0; y < turnedSize.height; ++y)
        for (int32_t x = 0; x < turnedSize.width; ++x) {
            const uint32_t mark = MarkOf(&turned.pixels[size_t(y) * turned.pitch + size_t(x) * bytes], bytes);
            FUZZ_CHECK(mark <= limit && (mark == 0 || mark <= uint32_t(width) * uint32_t(height)));
        }
    return 0;
}
