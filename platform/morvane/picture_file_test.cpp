// Picture files (BMP, PNG, GIF written here), their probe, the pattern list,
// packed DIBs, bitmap resources and the DIB header.
#include <stdio.h>
#include <string.h>

#include <string>

#include "test_support.h"

using namespace morvane_test;

namespace {

// File images are built by appending, so the order of the calls in each builder below is the byte
// layout of the file.
typedef std::vector<uint8_t> Bytes;

// The 3 x 2 picture every file below holds: red, green, blue / white, black, grey.
const Colour kPicture[2][3] = {{0x0000FF, 0x00FF00, 0xFF0000}, {0xFFFFFF, 0x000000, 0x808080}};

// GetTempPathA gives a folder that already ends in a backslash, so the name follows without a
// separator.
std::string TempPath(const std::string& name) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "morvane_test_" + name;
}

// Returns the path even when the file could not be opened, and the test then fails on its own
// expectations. An older file of the same name is overwritten; the caller deletes the file.
std::string WriteFile(const std::string& name, const Bytes& bytes) {
    const std::string path = TempPath(name);
    // Binary mode matters: in text mode each 0x0A, such as those in the PNG signature, would be
    // written as 0x0D 0x0A.
    FILE* f = fopen(path.c_str(), "wb");
    if (f) {
        // An empty vector may have a null data(), so the write is skipped, but the file still
        // exists with length 0, as the empty.bmp case needs.
        if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    return path;
}

// clang-format off
void Le16(Bytes& b, uint32_t v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); }
// Low half first: 54 becomes 36 00 00 00 in hex.
void Le32(Bytes& b, uint32_t v) { Le16(b, v & 0xFFFF); Le16(b, v >> 16); }
// Most significant byte first, the order of PNG lengths, sizes and checksums: 13 becomes 00 00 00
// 0D.
void Be32(Bytes& b, uint32_t v) { for (int s = 24; s >= 0; s -= 8) b.push_back((v >> s) & 0xFF); }

// A 24-bit bottom-up BMP of the picture.
Bytes Bmp24() {
    // Three pixels take 9 bytes and rows are padded to a multiple of 4, hence 12. The file is 54 +
    // 24 = 78 bytes.
    const uint32_t row = 12, pixels = row * 2;
    Bytes b = {'B', 'M'};
    // File size, reserved, then the offset of the pixels: 14 bytes of file header plus 40 of info
    // header. ProbeBmp refuses an offset below that sum.
    Le32(b, 54 + pixels); Le32(b, 0); Le32(b, 54);
    Le32(b, 40); Le32(b, 3); Le32(b, 2); Le16(b, 1); Le16(b, 24); Le32(b, 0); Le32(b, pixels);
    Le32(b, 0); Le32(b, 0); Le32(b, 0); Le32(b, 0);
    // The height in the header is positive, so the bottom row is stored first.
    for (int y = 1; y >= 0; --y) {
        for (int x = 0; x < 3; ++x) {
            const Colour c = kPicture[y][x];
            // Colour keeps red in its low byte while a BMP stores blue first, so the bytes go out
            // from high to low.
            b.push_back((c >> 16) & 0xFF); b.push_back((c >> 8) & 0xFF); b.push_back(c & 0xFF);
        }
        for (uint32_t k = 9; k < row; ++k) b.push_back(0);
    }
    return b;
}

// An 8-bit BMP, 5 x 3, 256 grey entries.
Bytes Bmp8() {
    // Five 1-byte pixels pad to 8. The pixels start after 256 palette entries of 4 bytes, at 1078,
    // and the file ends at 1078 + 24 = 1102.
    const uint32_t row = 8, pixels = row * 3, offset = 54 + 1024;
    Bytes b = {'B', 'M'};
    Le32(b, offset + pixels); Le32(b, 0); Le32(b, offset);
    Le32(b, 40); Le32(b, 5); Le32(b, 3); Le16(b, 1); Le16(b, 8); Le32(b, 0); Le32(b, pixels);
    Le32(b, 0); Le32(b, 0); Le32(b, 256); Le32(b, 0);
    for (int i = 0; i < 256; ++i) { b.push_back(i); b.push_back(i); b.push_back(i); b.push_back(0); }
    // Arbitrary indices, padding included; the largest is 23 * 10 = 230, which fits a byte. Only
    // the header probe reads this file, so no test compares these pixels.
    for (uint32_t k = 0; k < pixels; ++k) b.push_back(k * 10);
    return b;
}

// The CRC-32 that PNG chunks carry, computed bit by bit without a table.
uint32_t Crc32(const uint8_t* data, size_t n) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // applied only for a set bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// The length counts the data alone, but the CRC covers type and data, so those two are joined
// first. Length, type and CRC are the 12 bytes that ProbePng adds to each length to reach the next
// chunk.
void PngChunk(Bytes& b, const char* type, const Bytes& data) {
    Be32(b, static_cast<uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    b.insert(b.end(), typed.begin(), typed.end());
    Be32(b, Crc32(typed.data(), typed.size()));
}

// An RGB PNG of the picture, its zlib stream one stored block.
Bytes Png(bool withEnd = true) {
    // Without IEND the chunks are all well formed, yet ProbePng runs off the end of its loop and
    // refuses the file.
    Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes header;
    Be32(header, 3); Be32(header, 2);
    // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace 0. With the two
    // sizes this makes the 13 bytes ProbePng insists on, and it reports 8 * 3 = 24 bits.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PngChunk(b, "IHDR", header);
    Bytes raw;
    for (int y = 0; y < 2; ++y) {
        // Each row starts with its filter byte, so raw holds 2 * (1 + 9) = 20 bytes.
        raw.push_back(0);  // filter: none
        for (int x = 0; x < 3; ++x) {
            const Colour c = kPicture[y][x];
            // PNG wants red first, which is the low byte of Colour: the reverse of Bmp24.
            raw.push_back(c & 0xFF); raw.push_back((c >> 8) & 0xFF); raw.push_back((c >> 16) & 0xFF);
        }
    }
    // The Adler-32 checksum that ends a zlib stream: a is the running byte sum starting at 1, s
    // the sum of all values of a, both modulo 65521. It is taken over the uncompressed bytes.
    uint32_t a = 1, s = 0;
    for (uint8_t v : raw) { a = (a + v) % 65521; s = (s + a) % 65521; }
    // Two bytes of zlib header, then a block header that marks the last block and the stored type.
    Bytes z = {0x78, 0x01, 0x01};
    // The stored length and its complement are little-endian, unlike the checksum after the data:
    // 20 gives 14 00 and then EB FF.
    Le16(z, static_cast<uint32_t>(raw.size()));
    Le16(z, static_cast<uint32_t>(~raw.size() & 0xFFFF));
    z.insert(z.end(), raw.begin(), raw.end());
    Be32(z, (s << 16) | a);
    PngChunk(b, "IDAT", z);
    if (withEnd) PngChunk(b, "IEND", {});
    return b;
}

// A GIF of the picture: 4 global colours (red, green, blue, white; black and
// grey need 8), LZW codes of 3 bits kept there by a clear code before each pixel.
Bytes Gif() {
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    Le16(b, 3); Le16(b, 2);
    // In 0x82 the top bit announces a global table and the low three bits, 2, give 2^(2+1) = 8
    // entries. ProbeGif reports 2 + 1 = 3 bits per pixel from the same byte.
    b.insert(b.end(), {0x82, 0, 0});  // global table of 8 entries
    const Colour table[8] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000, 0x808080, 0, 0};
    for (Colour c : table) { b.push_back(c & 0xFF); b.push_back((c >> 8) & 0xFF); b.push_back((c >> 16) & 0xFF); }
    // Image descriptor: position 0, 0, size 3 x 2, and flags 0, so there is no local table and the
    // rows are not interlaced.
    b.insert(b.end(), {0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0});
    // With a minimum code size of 3, codes 0 to 7 are colours, 8 clears, 9 ends, and codes go out
    // 4 bits wide.
    const int minimum = 3, clear = 8, end = 9, width = 4;
    const int indices[6] = {0, 1, 2, 3, 4, 5};
    std::vector<int> codes;
    // A clear before every index keeps the decoder's dictionary empty, so the code width does not
    // grow and the packer can use a constant.
    for (int i : indices) { codes.push_back(clear); codes.push_back(i); }
    codes.push_back(end);
    Bytes packed;
    uint32_t buffer = 0;
    int bits = 0;
    // Codes are packed from the low bits up: clear 8 and index 1 share the byte 0x18. The 13 codes
    // take 52 bits, six full bytes and a half.
    for (int code : codes) {
        buffer |= static_cast<uint32_t>(code) << bits;
        bits += width;
        while (bits >= 8) { packed.push_back(buffer & 0xFF); buffer >>= 8; bits -= 8; }
    }
    // The end code sits alone in the last 4 bits; without this flush it would be lost.
    if (bits) packed.push_back(buffer & 0xFF);
    b.push_back(minimum);
    // One sub-block is enough, as its 7 bytes are far below the limit of 255 that a length byte
    // can hold.
    b.push_back(static_cast<uint8_t>(packed.size()));
    b.insert(b.end(), packed.begin(), packed.end());
    // The empty sub-block ends the image data, and ProbeGif accepts the image only once it has
    // passed it. The trailer 0x3B follows.
    b.push_back(0);
    b.push_back(0x3B);
    return b;
}

// Starts with FF D8, so none of the three probes matches it, whatever the file is called. It has a
// header and one table but no image data.
Bytes FakeJpeg() {
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    b.insert(b.end(), {0xFF, 0xDB, 0x00, 0x43, 0x00});
    for (int i = 0; i < 64; ++i) b.push_back(1);
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}
// clang-format on

struct Info {
    // Mirrors the record by offset: the five fields lie at 0, 2, 4, 6 and 8, and rest covers bytes
    // 10 to 35.
    uint16_t format;
    int16_t width, height;
    uint16_t planes, bits;
    uint8_t rest[26];
};
// ReadPictureFileInfo copies 36 bytes through an untyped pointer, so a smaller Info would be
// overrun.
static_assert(sizeof(Info) == 36, "PictureInfo is 36 bytes");

// ReadPictureFileInfo on a record filled with 0xCC first, so a field it
// leaves alone shows.
int32_t ReadInfo(const char* path, Info& info) {
    memset(&info, 0xCC, sizeof info);
    uint8_t palette[1028] = {};
    return Morvane::ReadPictureFileInfo(-1, path, 0, &info, palette);
}

TEST(PictureFileInfo, ReadsTheHeadersOfBmpPngAndGif) {
    // The last case shows that the content decides the format, not the extension. The GIF's 3 bits
    // come from its colour table of 8 entries.
    const struct {
        const char* name;
        Bytes bytes;
        int32_t format, width, height, bits;
    } cases[] = {
        {"24.bmp", Bmp24(), 1, 3, 2, 24}, {"8.bmp", Bmp8(), 1, 5, 3, 8},         {"rgb.png", Png(), 2, 3, 2, 24},
        {"pic.gif", Gif(), 3, 3, 2, 3},   {"png-named.bmp", Png(), 2, 3, 2, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(c.name, c.bytes);
        Info info;
        EXPECT_EQ(ReadInfo(path.c_str(), info), c.format);
        EXPECT_EQ(info.format, c.format);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.planes, 1);
        EXPECT_EQ(info.bits, c.bits);
        DeleteFileA(path.c_str());
    }
}

TEST(PictureFileInfo, RefusesJpegGarbageMissingAndTruncatedFiles) {
    const Bytes bmp = Bmp24(), png = Png(), gif = Gif();
    // The cuts hit different checks. The header-only BMP promises pixels up to byte 78 but has 54;
    // cut.png leaves 7 bytes of IEND, too few for a chunk; header.gif announces a table beyond its
    // end; cut-data.gif ends inside its 7-byte sub-block.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"photo.jpg", FakeJpeg()},
        {"jpeg-named.bmp", FakeJpeg()},
        {"garbage.bmp", Bytes(300, 0x5A)},
        {"empty.bmp", Bytes()},
        {"b.bmp", Bytes{'B'}},
        {"bm.bmp", Bytes{'B', 'M'}},
        {"header-only.bmp", Bytes(bmp.begin(), bmp.begin() + 54)},
        {"cut-pixels.bmp", Bytes(bmp.begin(), bmp.end() - 1)},
        {"signature.png", Bytes(png.begin(), png.begin() + 8)},
        {"no-end.png", Png(false)},
        {"cut.png", Bytes(png.begin(), png.end() - 5)},
        {"header.gif", Bytes(gif.begin(), gif.begin() + 13)},
        {"cut-data.gif", Bytes(gif.begin(), gif.end() - 4)},
        {"text.gif", Bytes{'G', 'I', 'F', '8', '9', 'a'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(c.name, c.bytes);
        Info info;
        EXPECT_EQ(ReadInfo(path.c_str(), info), -1);
        // The surface starts without storage, and a refused file must not give it any, even with
        // resize set: LoadFromFile probes before it touches the surface.
        TestSurface s;
        EXPECT_EQ(Morvane::LoadFromFile(s, path.c_str(), 1), 0);
        EXPECT_EQ(Morvane::IsSurfaceValid(s), 0);
        DeleteFileA(path.c_str());
    }
    Info info;
    EXPECT_EQ(ReadInfo(TempPath("does-not-exist.bmp").c_str(), info), -1);
    // FileView returns early on a null name and so has no data, which the probe turns into -1.
    EXPECT_EQ(ReadInfo(nullptr, info), -1);
}

TEST(PictureFileLoad, LoadsEachFormatExactlyAtItsOwnSize) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {{"load.bmp", Bmp24()}, {"load.png", Png()}, {"load.gif", Gif()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(c.name, c.bytes);
        TestSurface s;
        ASSERT_NE(Morvane::LoadFromFile(s, path.c_str(), 1), 0);
        // A surface without storage becomes 24 bits deep whatever the file's own depth, the 3-bit
        // GIF included.
        EXPECT_EQ(Morvane::GetSurfaceDepth(s), 24);
        ASSERT_EQ(s.Width(), 3);
        ASSERT_EQ(s.Height(), 2);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(s.At(x, y), kPicture[y][x]) << x << "," << y;
        DeleteFileA(path.c_str());
    }
}

TEST(PictureFileLoad, ResizeKeepsTheDepthAndNoResizeDrawsAtTheTopLeft) {
    const std::string path = WriteFile("place.png", Png());
    TestSurface resized(8, 8, 16);
    ASSERT_NE(Morvane::LoadFromFile(resized, path.c_str(), 1), 0);
    EXPECT_EQ(resized.Width(), 3);
    EXPECT_EQ(Morvane::GetSurfaceDepth(resized), 16);
    // Pure red is exact in 16 bits, so no rounding has to be allowed for.
    EXPECT_EQ(resized.At(0, 0), 0x0000FFu);

    TestSurface kept(5, 5, 32);
    Morvane::FillSurface(kept, 0x123456);
    ASSERT_NE(Morvane::LoadFromFile(kept, path.c_str(), 0), 0);
    EXPECT_EQ(kept.Width(), 5);
    // The last pixel of the picture; the next two checks are the first columns and rows just
    // outside it, which must keep the fill.
    EXPECT_EQ(kept.At(2, 1), 0x808080u);
    EXPECT_EQ(kept.At(3, 0), 0x123456u);
    EXPECT_EQ(kept.At(0, 2), 0x123456u);

    // Smaller than the picture both ways, so the picture is clipped to its first two pixels, red
    // and green.
    TestSurface small(2, 1, 24);
    ASSERT_NE(Morvane::LoadFromFile(small, path.c_str(), 0), 0);
    EXPECT_EQ(small.At(1, 0), 0x00FF00u);
    DeleteFileA(path.c_str());
}

TEST(PictureFilePatterns, WritesTheListCutSafely) {
    char buffer[64];
    memset(buffer, 'x', sizeof buffer);
    Morvane::GetPictureFilePatterns(buffer, sizeof buffer, 1);
    EXPECT_STREQ(buffer, "*.bmp;*.png;*.gif");
    memset(buffer, 'x', sizeof buffer);
    // Size 5 leaves room for 4 of the 17 characters and the terminator at index 4, so index 5 must
    // stay untouched.
    Morvane::GetPictureFilePatterns(buffer, 5, 1);
    EXPECT_STREQ(buffer, "*.bm");
    EXPECT_EQ(buffer[5], 'x');
    Morvane::GetPictureFilePatterns(buffer, 1, 1);
    EXPECT_STREQ(buffer, "");
    // The previous call left a terminator here; it is replaced so that a write with size 0 would
    // show.
    buffer[0] = 'x';
    Morvane::GetPictureFilePatterns(buffer, 0, 1);
    EXPECT_EQ(buffer[0], 'x');
    // Nothing to compare: the call only has to return without writing through the null pointer.
    Morvane::GetPictureFilePatterns(nullptr, 10, 1);
}

TEST(DibHeader, SizesOfTwentyFourBitBottomUpDibs) {
    // Expected bytes are 40 plus the padded rows: 5 x 2 gives 40 + 16 * 2 = 72. Empty and negative
    // sizes give 0, and so do sizes that overflow: 0x2AAAAAAA pixels take 0x7FFFFFFE bytes, and
    // padding to a multiple of 4 passes the 32-bit signed limit.
    const struct {
        int32_t w, h, bytes;
    } cases[] = {
        {1, 1, 44}, {2, 2, 56}, {3, 1, 52}, {4, 3, 76},          {5, 2, 72},         {32, 32, 40 + 96 * 32}, {0, 5, 0},
        {5, 0, 0},  {-1, 4, 0}, {4, -1, 0}, {100000, 100000, 0}, {0x7FFFFFFF, 1, 0}, {0x2AAAAAAA, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Morvane::WriteDibHeader(0, 4, c.w, c.h, nullptr), c.bytes) << c.w << " x " << c.h;
    BITMAPINFOHEADER header;
    // Filled with a pattern first, so that a field left unwritten cannot pass as a correct zero.
    memset(&header, 0xCC, sizeof header);
    EXPECT_EQ(Morvane::WriteDibHeader(7, 4, 5, 2, &header), 72);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 5);
    EXPECT_EQ(header.biHeight, 2);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(header.biSizeImage, 32u);
    EXPECT_EQ(header.biClrUsed, 0u);
}

TEST(DibLoad, BottomUpTwentyFourBitRowsLandTopDown) {
    // Called with null to learn the size, 40 + 2 * 12 = 64, then again to write the header into
    // the buffer.
    const int32_t size = Morvane::WriteDibHeader(0, 4, 3, 2, nullptr);
    Bytes dib(static_cast<size_t>(size));
    Morvane::WriteDibHeader(0, 4, 3, 2, dib.data());
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x) {
            // Picture row 0 goes to the second stored row, at 40 + 12, and row 1 to the first, at
            // 40.
            uint8_t* p = dib.data() + 40 + (1 - y) * 12 + 3 * x;  // bottom-up
            const Colour c = kPicture[y][x];
            p[0] = (c >> 16) & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = c & 0xFF;
        }
    TestSurface s;
    ASSERT_NE(Morvane::LoadFromDib(s, dib.data(), 0, 1), 0);
    EXPECT_EQ(Morvane::GetSurfaceDepth(s), 24);
    ASSERT_EQ(s.Width(), 3);
    ASSERT_EQ(s.Height(), 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(s.At(x, y), kPicture[y][x]);
    TestSurface low(3, 2, 15);
    ASSERT_NE(Morvane::LoadFromDib(low, dib.data(), 0, 1), 0);
    // A 15-bit surface keeps its depth, so the grey is compared with what Representable gives for
    // that depth.
    EXPECT_EQ(low.At(2, 1), Representable(15, 0x808080));
    Bytes bad = dib;
    // Byte 14 is the low byte of biBitCount; 7 is not a DIB depth, so the load must fail.
    bad[14] = 7;  // bit count
    EXPECT_EQ(Morvane::LoadFromDib(s, bad.data(), 0, 1), 0);
    EXPECT_EQ(Morvane::LoadFromDib(s, nullptr, 0, 1), 0);
}

// The 3 x 2 picture as a 24-bit DIB, bottom-up or top-down.
Bytes PictureDib(bool topDown) {
    const int32_t size = Morvane::WriteDibHeader(0, 4, 3, 2, nullptr);
    Bytes dib(static_cast<size_t>(size), 0xEE);  // row padding not zero, to show it is never read
    Morvane::WriteDibHeader(0, 4, 3, 2, dib.data());
    // The sign is set by hand because WriteDibHeader is expected to return 0 for a negative
    // height. A negative height marks rows stored top first.
    if (topDown) reinterpret_cast<BITMAPINFOHEADER*>(dib.data())->biHeight = -2;
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x) {
            uint8_t* p = dib.data() + 40 + (topDown ? y : 1 - y) * 12 + 3 * x;
            const Colour c = kPicture[y][x];
            p[0] = (c >> 16) & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = c & 0xFF;
        }
    return dib;
}

TEST(DibLoad, TwentyFourBitPicturesIntoTrueColourSurfaces) {
    // A colour that does not occur in the picture, so a pixel left alone can be told from a
    // written one.
    const Colour before = 0x111111;
    // With resize the surface ends at 3 x 2. Without it, 2 x 3 clips the width and leaves a row
    // over, 4 x 1 does the opposite, and 5 x 4 holds the whole picture with a margin.
    const struct {
        int32_t depth, width, height, resize;
        bool topDown;
    } cases[] = {
        {24, 3, 2, 1, false}, {32, 3, 2, 1, false}, {24, 3, 2, 1, true},  {32, 7, 5, 1, true},
        {24, 2, 3, 0, false}, {32, 2, 3, 0, true},  {24, 4, 1, 0, false}, {32, 5, 4, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " bits, " << c.width << " x " << c.height << ", resize "
                                        << c.resize << (c.topDown ? ", top-down" : ", bottom-up"));
        TestSurface s(c.width, c.height, c.depth);
        Morvane::FillSurface(s, before);
        // The temporary vector lives until the call has returned, so the pointer into it stays
        // valid for the load.
        ASSERT_EQ(Morvane::LoadFromDib(s, PictureDib(c.topDown).data(), 0, c.resize), 1);
        EXPECT_EQ(Morvane::GetSurfaceDepth(s), c.depth);
        const int32_t width = c.resize ? 3 : c.width, height = c.resize ? 2 : c.height;
        ASSERT_EQ(s.Width(), width);
        ASSERT_EQ(s.Height(), height);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                EXPECT_EQ(s.At(x, y), x < 3 && y < 2 ? kPicture[y][x] : before) << x << "," << y;
        if (c.depth == 32) {
            const uint8_t* bits = Morvane::LockSurface(s);
            EXPECT_EQ(bits[3], 0);  // the unused byte of a written pixel
            Morvane::UnlockSurface(s);
        }
    }
}

// The content expected of bitmap resource 200, 4 x 3 pixels: black at the origin, and for example
// Rgb(180, 160, 200) at (3, 2).
Colour PatternColour(int32_t x, int32_t y) { return x == 0 && y == 0 ? 0 : Rgb(x * 60, y * 80, 200); }

TEST(ImageResource, ResizeTakesTheBitmapsSize) {
    TestSurface s;
    // The null module name means the running test program, so the bitmap must be linked into it
    // under the number 200.
    ASSERT_NE(Morvane::LoadImageResource(s, GetModuleHandleA(nullptr), 200, 1), 0);
    EXPECT_EQ(Morvane::GetSurfaceDepth(s), 24);
    ASSERT_EQ(s.Width(), 4);
    ASSERT_EQ(s.Height(), 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(s.At(x, y), PatternColour(x, y)) << x << "," << y;
    TestSurface low(9, 9, 16);
    ASSERT_NE(Morvane::LoadImageResource(low, GetModuleHandleA(nullptr), 200, 1), 0);
    EXPECT_EQ(low.Width(), 4);
    EXPECT_EQ(Morvane::GetSurfaceDepth(low), 16);
    EXPECT_EQ(low.At(3, 2), Representable(16, PatternColour(3, 2)));
}

TEST(ImageResource, TheBitmapComesWholeWithEitherFlag) {
    TestSurface s(1, 1, 32);
    Morvane::FillSurface(s, 0x111111);
    // Flag 0 does not clip here as it does in LoadFromFile: the 1 x 1 surface still grows to 4 x 3
    // and keeps its 32 bits.
    ASSERT_NE(Morvane::LoadImageResource(s, GetModuleHandleA(nullptr), 200, 0), 0);
    ASSERT_EQ(s.Width(), 4);
    ASSERT_EQ(s.Height(), 3);
    EXPECT_EQ(Morvane::GetSurfaceDepth(s), 32);
    EXPECT_EQ(s.At(3, 2), PatternColour(3, 2));
    TestSurface empty;
    ASSERT_NE(Morvane::LoadImageResource(empty, GetModuleHandleA(nullptr), 200, 0), 0);
    EXPECT_EQ(empty.Width(), 4);
    // A resource number that does not exist fails and leaves the surface at its former size.
    EXPECT_EQ(Morvane::LoadImageResource(s, GetModuleHandleA(nullptr), 999, 1), 0);
    EXPECT_EQ(s.Width(), 4);
}

}  // namespace
