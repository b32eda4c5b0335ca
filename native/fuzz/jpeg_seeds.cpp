// Writes the JPEG target's seeds into the folder named: the pictures the
// reader's tests make (colour, grey, four components, spoilt ones), one
// progressive picture, each after the byte that chooses the rows' shape.
#include <stdio.h>

#include <string>
#include <vector>

#include "jpeg_test_pictures.h"

namespace {

using glimmet_test::MakeJpeg;
using glimmet_test::Rgb;
using glimmet_test::TwoBandJpeg;

void Write(const std::string& path, uint8_t shape, const std::vector<uint8_t>& jpeg) {
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return;
    fputc(shape, file);
    fwrite(jpeg.data(), 1, jpeg.size(), file);
    fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string folder = std::string(argv[1]) + "/";
    const auto busy = [](int32_t x, int32_t y, int32_t c) { return uint8_t((x * 37 + y * 91 + c * 53) ^ (x * y)); };
    const std::vector<uint8_t> colour = MakeJpeg(21, 13, JCS_RGB, busy);
    Write(folder + "colour", 0x11, colour);
    Write(folder + "colour_narrow_rows", 0x00, colour);
    Write(folder + "grey", 0x11, MakeJpeg(24, 8, JCS_GRAYSCALE, busy));
    Write(folder + "cmyk", 0x11, MakeJpeg(9, 5, JCS_CMYK, busy));
    Write(folder + "progressive", 0x11, MakeJpeg(32, 24, JCS_RGB, busy, true));
    Write(folder + "truncated", 0x11, std::vector<uint8_t>(colour.begin(), colour.begin() + colour.size() * 3 / 4));
    Write(folder + "no_tables", 0x11,
          glimmet_test::WithoutQuantisationTables(TwoBandJpeg(16, 16, 8, Rgb{1, 2, 3}, Rgb{4, 5, 6})));
    Write(folder + "declared_larger", 0x11,
          glimmet_test::WithDeclaredSize(TwoBandJpeg(16, 16, 8, Rgb{255, 0, 0}, Rgb{0, 255, 0}), 400, 300));
    return 0;
}
