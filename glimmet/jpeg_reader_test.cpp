// The JPEG reader on data made by libjpeg's compressor, read from memory:
// the header it accepts, the rows the decode fills, and the ways the data
// can be wrong.
#include "jpeg_reader.h"

#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <vector>

#include "jpeg_memory.h"
#include "jpeg_test_pictures.h"

namespace {

using glimmet_test::JpegMemory;
using glimmet_test::MakeJpeg;
using glimmet_test::Rgb;
using glimmet_test::TwoBandJpeg;

// Bottom-up 24-bit rows with room for a guard after the last, filled with
// 0xAB so rows the decode leaves alone show.
struct Rows {
    // A 21-pixel row holds 63 bytes of colour and is rounded up to 64, so 13 such rows take 832
    // bytes and the buffer 848 with its guard.
    Rows(int32_t width, int32_t height)
        : width(width), height(height), rowBytes(BitmapRowBytes(width)), bytes(size_t(rowBytes) * height + 16, 0xAB) {}
    // Pixel (x, y) of the picture, y from the top.
    const uint8_t* At(int32_t x, int32_t y) const { return &bytes[size_t(height - 1 - y) * rowBytes + size_t(x) * 3]; }
    // The guard sits right behind the picture's top row, which is last in memory, so a decode that
    // runs past that row is seen here. Writes before the first byte are not.
    bool GuardIntact() const {
        return std::all_of(bytes.end() - 16, bytes.end(), [](uint8_t b) { return b == 0xAB; });
    }
    int32_t width, height;
    // Must stay declared before bytes: fields are initialised in declaration order, and the
    // buffer's size is computed from this one.
    int64_t rowBytes;
    std::vector<uint8_t> bytes;
};

// A reader over `jpeg` whose header has been read.
struct OpenReader {
    explicit OpenReader(const std::vector<uint8_t>& jpeg) : memory{jpeg.data(), jpeg.size()} {
        memset(&reader, 0, sizeof reader);
        // From here on the reader holds pointers into itself (error manager, source, progress) and
        // to memory, so an OpenReader has to stay at the address where it was built.
        headerRead = ReadJpegHeader(&reader, JpegMemory::Read, &memory);
    }
    // Does work only for a test that stops after the header; a failed header or any decode has
    // already destroyed the decompressor and cleared created.
    ~OpenReader() { DestroyJpegDecompressor(&reader); }
    // Uses the reader up: whatever the result, the decompressor is gone afterwards and another
    // call returns false.
    bool Decode(Rows& rows) {
        return DecodeJpegRows(&reader, rows.bytes.data(), rows.width, rows.height, rows.rowBytes);
    }
    JpegMemory memory;
    JpegReader reader;
    bool headerRead;
};

// The fourth byte is compared with >= 0xE0, so 0xFE passes as well as 0xE0, while 0xDB falls
// below. Three correct bytes are still one short of kJpegSignatureBytes.
TEST(JpegSignature, IsTheStartOfImageAndAnApplicationMarker) {
    const struct {
        std::vector<uint8_t> bytes;
        bool jpeg;
    } cases[] = {
        {{0xFF, 0xD8, 0xFF, 0xE0}, true}, {{0xFF, 0xD8, 0xFF, 0xFE}, true},  {{0xFF, 0xD8, 0xFF, 0xDB}, false},
        {{0xFF, 0xD8, 0xFF}, false},      {{0xFF, 0xD9, 0xFF, 0xE0}, false}, {{}, false},
    };
    // The empty case may pass a null pointer; the count is checked first, so no byte is read
    // through it.
    for (const auto& c : cases) EXPECT_EQ(HasJpegSignature(c.bytes.data(), c.bytes.size()), c.jpeg) << c.bytes.size();
}

// Sides of different length would show width and height swapped. The decompressor still exists
// because no decode has run yet.
TEST(ReadJpegHeader, GivesThePictureSize) {
    OpenReader open(TwoBandJpeg(37, 21, 10, Rgb{200, 0, 0}, Rgb{0, 0, 200}));
    ASSERT_TRUE(open.headerRead);
    EXPECT_TRUE(open.reader.created);
    EXPECT_EQ(open.reader.decompressor.image_width, 37u);
    EXPECT_EQ(open.reader.decompressor.image_height, 21u);
}

// Works on its own copy. A count above the size would pad with zeros instead of cutting.
std::vector<uint8_t> HeadOf(std::vector<uint8_t> bytes, size_t count) {
    bytes.resize(count);
    return bytes;
}

// Empty data fails at the first fill, as no byte ever came. The text lacks the start of image. The
// two cut files are handed end-of-image bytes by FillInputBuffer, and fail because
// jpeg_read_header is called with TRUE, which makes a file without a picture an error.
TEST(ReadJpegHeader, RefusesDataWithoutAWholeHeader) {
    const std::vector<uint8_t> cases[] = {
        {},
        {'h', 'e', 'l', 'l', 'o', '\n'},
        {0xFF, 0xD8, 0xFF, 0xE0},
        HeadOf(TwoBandJpeg(8, 8, 4, Rgb{1, 2, 3}, Rgb{4, 5, 6}), 30),
    };
    for (const std::vector<uint8_t>& jpeg : cases) {
        OpenReader open(jpeg);
        EXPECT_FALSE(open.headerRead) << jpeg.size();
        EXPECT_FALSE(open.reader.created);
    }
}

TEST(DecodeJpegRows, WritesColourBottomUpAsBlueGreenRed) {
    OpenReader open(TwoBandJpeg(16, 16, 8, Rgb{250, 20, 10}, Rgb{10, 30, 240}));
    Rows rows(16, 16);
    ASSERT_TRUE(open.Decode(rows));
    // One sample from each band, away from the border at row 8. Rgb{250, 20, 10} must lie in
    // memory as 10, 20, 250; the tolerance of 3 allows for JPEG's loss.
    const uint8_t* top = rows.At(3, 2);
    EXPECT_NEAR(top[0], 10, 3);
    EXPECT_NEAR(top[1], 20, 3);
    EXPECT_NEAR(top[2], 250, 3);
    const uint8_t* bottom = rows.At(12, 13);
    EXPECT_NEAR(bottom[0], 240, 3);
    EXPECT_NEAR(bottom[1], 30, 3);
    EXPECT_NEAR(bottom[2], 10, 3);
    // The first scan line is the last row in memory.
    EXPECT_EQ(rows.At(0, 0), &rows.bytes[15 * rows.rowBytes]);
    EXPECT_FALSE(open.reader.created);
    EXPECT_TRUE(rows.GuardIntact());
}

TEST(DecodeJpegRows, GivesGreyWithEqualComponents) {
    // The ramp tops out at 23 * 10 = 230, so it never wraps within a byte.
    OpenReader open(MakeJpeg(24, 8, JCS_GRAYSCALE, [](int32_t x, int32_t, int32_t) { return uint8_t(x * 10); }));
    Rows rows(24, 8);
    ASSERT_TRUE(open.Decode(rows));
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 24; ++x) {
            const uint8_t* p = rows.At(x, y);
            ASSERT_EQ(p[0], p[1]);
            ASSERT_EQ(p[1], p[2]);
            EXPECT_NEAR(p[0], x * 10, 3);
        }
}

// The library's own decode of a JPEG held in memory, in its default output
// (red, green, blue or grey), top row first.
std::vector<uint8_t> DecodeInMemory(const std::vector<uint8_t>& jpeg, int32_t& width, int32_t& components) {
    jpeg_decompress_struct decompressor;
    jpeg_error_mgr errors;
    // The standard error manager ends the whole process on a fatal error, so this helper may be
    // given well-formed data only.
    decompressor.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decompressor);
    jpeg_mem_src(&decompressor, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&decompressor, TRUE);
    jpeg_start_decompress(&decompressor);
    // The output size and component count are settled by jpeg_start_decompress and must not be
    // read before it.
    width = int32_t(decompressor.output_width);
    components = decompressor.output_components;
    std::vector<uint8_t> pixels(size_t(width) * components * decompressor.output_height);
    while (decompressor.output_scanline < decompressor.output_height) {
        // jpeg_read_scanlines advances output_scanline, which moves this pointer on by one row
        // each time round. These rows are packed, without the padding of a bitmap row.
        JSAMPROW row = &pixels[size_t(decompressor.output_scanline) * width * components];
        jpeg_read_scanlines(&decompressor, &row, 1);
    }
    jpeg_finish_decompress(&decompressor);
    jpeg_destroy_decompress(&decompressor);
    return pixels;
}

TEST(DecodeJpegRows, GivesTheLibrarysOwnPixelsInRowsOfAnySize) {
    const int32_t pictureWidth = 21, pictureHeight = 13;
    // Differs by column, row and component, so a shifted row or swapped colours cannot pass for
    // the right picture.
    const auto busy = [](int32_t x, int32_t y, int32_t c) { return uint8_t((x * 37 + y * 91 + c * 53) ^ (x * y)); };
    const struct {
        J_COLOR_SPACE space;
        int32_t width, height;  // of the rows
    } cases[] = {
        {JCS_RGB, 21, 13}, {JCS_RGB, 15, 13},       {JCS_RGB, 30, 13},      {JCS_RGB, 21, 6},
        {JCS_RGB, 22, 20}, {JCS_GRAYSCALE, 21, 13}, {JCS_GRAYSCALE, 10, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.space == JCS_RGB ? "colour" : "grey") << " into " << c.width << " x "
                                        << c.height);
        const std::vector<uint8_t> jpeg = MakeJpeg(pictureWidth, pictureHeight, c.space, busy);
        int32_t decodedWidth = 0, components = 0;
        const std::vector<uint8_t> decoded = DecodeInMemory(jpeg, decodedWidth, components);
        ASSERT_EQ(decodedWidth, pictureWidth);
        OpenReader open(jpeg);
        Rows rows(c.width, c.height);
        // Zeroes everything but the guard, so that padding, spare columns and spare rows the
        // decode leaves alone match the zeroes in expected.
        std::fill(rows.bytes.begin(), rows.bytes.end() - 16, 0);
        ASSERT_TRUE(open.Decode(rows));
        std::vector<uint8_t> expected(rows.bytes.size() - 16, 0);
        for (int32_t y = 0; y < std::min(c.height, pictureHeight); ++y)
            for (int32_t x = 0; x < std::min(c.width, pictureWidth); ++x) {
                const uint8_t* from = &decoded[(size_t(y) * pictureWidth + x) * components];
                uint8_t* to = &expected[size_t(c.height - 1 - y) * rows.rowBytes + size_t(x) * 3];
                // With three components the indexes are 2, 1, 0, which turns red, green, blue
                // round; with one they are all 0, which repeats the grey value.
                to[0] = from[components - 1];
                to[1] = from[components / 2];
                to[2] = from[0];
            }
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), rows.bytes.begin()));
        EXPECT_TRUE(rows.GuardIntact());
    }
}

TEST(DecodeJpegRows, LeavesFourComponentPicturesAlone) {
    OpenReader open(MakeJpeg(9, 5, JCS_CMYK, [](int32_t x, int32_t y, int32_t c) { return uint8_t(40 * c + x + y); }));
    ASSERT_TRUE(open.headerRead);
    EXPECT_EQ(open.reader.decompressor.image_width, 9u);
    Rows rows(9, 5);
    ASSERT_TRUE(open.Decode(rows));
    // Covers pixels, padding and guard alike: the lines of a CMYK picture end in the scratch line,
    // yet the decode still reports success.
    for (uint8_t b : rows.bytes) ASSERT_EQ(b, 0xAB);
}

TEST(DecodeJpegRows, EndsTruncatedDataWhereItEnds) {
    // Busy enough that the scan data outweighs the tables; cut it halfway.
    const std::vector<uint8_t> whole = MakeJpeg(64, 64, JCS_RGB, [](int32_t x, int32_t y, int32_t c) {
        // The first eight rows are plain white, giving the test a known value in the part that
        // survives the cut.
        return uint8_t(y < 8 ? 255 : (x * 37 + y * 91 + c * 53) % 256);
    });
    // When the read function returns 0 after data has come, FillInputBuffer supplies an
    // end-of-image marker, so the library finishes the picture and the decode returns true.
    OpenReader open(HeadOf(whole, whole.size() * 3 / 4));
    Rows rows(64, 64);
    EXPECT_TRUE(open.Decode(rows));
    EXPECT_NEAR(rows.At(5, 0)[0], 255, 3);  // the part that is there decodes
    EXPECT_GE(open.memory.readsAtTheEnd, 1);
}

TEST(DecodeJpegRows, DeclaredSizeBeyondTheDataDecodesWithoutReadingPastIt) {
    OpenReader open(glimmet_test::WithDeclaredSize(TwoBandJpeg(16, 16, 8, Rgb{255, 0, 0}, Rgb{0, 255, 0}), 2000, 1500));
    ASSERT_TRUE(open.headerRead);
    EXPECT_EQ(open.reader.decompressor.image_width, 2000u);
    EXPECT_EQ(open.reader.decompressor.image_height, 1500u);
    // Rows of the full declared size, 6000 bytes by 1500, although the data describes 16 x 16
    // pixels; the guard shows that the lines made up after its end stay inside.
    Rows rows(2000, 1500);
    EXPECT_TRUE(open.Decode(rows));
    EXPECT_TRUE(rows.GuardIntact());
}

TEST(DecodeJpegRows, FailsCleanlyWhenTheLibraryGivesUpAfterTheHeader) {
    // The header step does not need the tables, so it succeeds; the library misses them when
    // decompression starts, and its error jumps back into DecodeProtected, which returns false.
    OpenReader open(glimmet_test::WithoutQuantisationTables(TwoBandJpeg(16, 16, 8, Rgb{1, 2, 3}, Rgb{4, 5, 6})));
    ASSERT_TRUE(open.headerRead);
    Rows rows(16, 16);
    EXPECT_FALSE(open.Decode(rows));
    EXPECT_FALSE(open.reader.created);
    // The reader is spent; a second decode only reports the failure.
    EXPECT_FALSE(open.Decode(rows));
}

// A progressive file pays a pass over the picture for each scan: past the
// limit it is refused as corrupt data is, long before its last scan.
TEST(DecodeJpegRows, RefusesDataWithMoreScansThanTheLimit) {
    // LimitScans lets input_scan_number reach 300 and jumps out at 301, so the two middle cases
    // pin the boundary. A count of 0 asks for the default progression.
    const struct {
        const char* name;
        int scans;
        bool decoded;
    } cases[] = {
        {"libjpeg's own progression", 0, true},
        {"at the limit", kMaxJpegScans, true},
        {"one past it", kMaxJpegScans + 1, false},
        {"thousands", 20000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> jpeg = glimmet_test::ProgressiveJpeg(16, 16, c.scans);
        // Checks the test data itself; otherwise a file with too few scans could make the limit
        // look wrong.
        if (c.scans) { ASSERT_EQ(glimmet_test::ScanCount(jpeg), c.scans); }
        OpenReader open(jpeg);
        // Even 20000 scans pass here, since the header step stops before going through them; the
        // limit takes effect in the decode.
        ASSERT_TRUE(open.headerRead);
        Rows rows(16, 16);
        EXPECT_EQ(open.Decode(rows), c.decoded);
        EXPECT_FALSE(open.reader.created);
        EXPECT_TRUE(rows.GuardIntact());
    }
}

}  // namespace
