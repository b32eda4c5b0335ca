// The JPEG reader on files made by libjpeg's compressor: what the probe
// accepts and reports, the bitmap the decode fills, and every way a file
// can be wrong.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>

#include "bitmap_24.h"
#include "jpeg_reader.h"
#include "jpeg_test_files.h"

namespace {

using glimmet_test::MakeJpeg;
using glimmet_test::Rgb;
using glimmet_test::ScratchFolder;
using glimmet_test::TwoBandJpeg;
using Bitmap = test_support::Bitmap24;

struct OpenReader {
    OpenReader() {
        memset(&reader, 0, sizeof reader);
        reader.keepOpen = true;
        memset(&info, 0xAA, sizeof info);
    }
    ~OpenReader() { ReleaseJpeg(&reader); }
    JpegReader reader;
    PictureInfo info;
};

bool Deletable(const std::string& path) {
    // The file can be deleted only once no handle of ours holds it.
    const std::string moved = path + ".moved";
    if (!MoveFileA(path.c_str(), moved.c_str())) return false;
    MoveFileA(moved.c_str(), path.c_str());
    return true;
}

TEST(ProbeJpeg, FillsThePictureInfoAndClosesTheFile) {
    ScratchFolder folder;
    const std::string path = folder.Write("colour.jpg", TwoBandJpeg(37, 21, 10, Rgb{200, 0, 0}, Rgb{0, 0, 200}));
    JpegReader reader;
    memset(&reader, 0, sizeof reader);
    PictureInfo info;
    memset(&info, 0xAA, sizeof info);
    ASSERT_TRUE(ProbeJpeg(path.c_str(), &info, &reader));
    EXPECT_EQ(info.Format, 999);
    EXPECT_EQ(info.Width, 37);
    EXPECT_EQ(info.Height, 21);
    EXPECT_EQ(info.Planes, 1);
    EXPECT_EQ(info.BitsPerPixel, 24);
    EXPECT_EQ(info.HostField10, 0);
    EXPECT_EQ(info.BytesPerRow, 111u);
    EXPECT_EQ(info.BytesPerRowCopy, 111u);
    EXPECT_EQ(info.HostField20, 0u);
    EXPECT_EQ(info.HostField24, 0xAAAAAAAAu);  // not the probe's to write
    EXPECT_EQ(info.HostField28, 0u);
    EXPECT_EQ(info.HostField32, 0u);
    EXPECT_FALSE(reader.created);
    EXPECT_TRUE(Deletable(path));
}

TEST(DecodeJpegToBitmap, WritesColourBottomUpAsBlueGreenRed) {
    ScratchFolder folder;
    const std::string path = folder.Write("colour.jpg", TwoBandJpeg(16, 16, 8, Rgb{250, 20, 10}, Rgb{10, 30, 240}));
    OpenReader open;
    ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    Bitmap bitmap(16, 16);
    ASSERT_TRUE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader));
    const uint8_t* top = bitmap.At(3, 2);
    EXPECT_NEAR(top[0], 10, 3);
    EXPECT_NEAR(top[1], 20, 3);
    EXPECT_NEAR(top[2], 250, 3);
    const uint8_t* bottom = bitmap.At(12, 13);
    EXPECT_NEAR(bottom[0], 240, 3);
    EXPECT_NEAR(bottom[1], 30, 3);
    EXPECT_NEAR(bottom[2], 10, 3);
    // The first scan line is the last row in memory.
    EXPECT_EQ(bitmap.At(0, 0), &bitmap.bytes[40 + 15 * bitmap.rowBytes]);
    EXPECT_FALSE(open.reader.created);
    EXPECT_TRUE(Deletable(path));
}

TEST(DecodeJpegToBitmap, GivesGreyWithEqualComponents) {
    ScratchFolder folder;
    const std::string path = folder.Write(
        "grey.jpg", MakeJpeg(24, 8, JCS_GRAYSCALE, [](int32_t x, int32_t, int32_t) { return uint8_t(x * 10); }));
    OpenReader open;
    ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    Bitmap bitmap(24, 8);
    ASSERT_TRUE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader));
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 24; ++x) {
            const uint8_t* p = bitmap.At(x, y);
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
    decompressor.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decompressor);
    jpeg_mem_src(&decompressor, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&decompressor, TRUE);
    jpeg_start_decompress(&decompressor);
    width = int32_t(decompressor.output_width);
    components = decompressor.output_components;
    std::vector<uint8_t> pixels(size_t(width) * components * decompressor.output_height);
    while (decompressor.output_scanline < decompressor.output_height) {
        JSAMPROW row = &pixels[size_t(decompressor.output_scanline) * width * components];
        jpeg_read_scanlines(&decompressor, &row, 1);
    }
    jpeg_finish_decompress(&decompressor);
    jpeg_destroy_decompress(&decompressor);
    return pixels;
}

TEST(DecodeJpegToBitmap, GivesTheLibrarysOwnPixelsInBitmapsOfAnySize) {
    const int32_t pictureWidth = 21, pictureHeight = 13;
    const auto busy = [](int32_t x, int32_t y, int32_t c) { return uint8_t((x * 37 + y * 91 + c * 53) ^ (x * y)); };
    const struct {
        J_COLOR_SPACE space;
        int32_t width, height;  // of the bitmap
    } cases[] = {
        {JCS_RGB, 21, 13}, {JCS_RGB, 15, 13},       {JCS_RGB, 30, 13},      {JCS_RGB, 21, 6},
        {JCS_RGB, 22, 20}, {JCS_GRAYSCALE, 21, 13}, {JCS_GRAYSCALE, 10, 5},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.space == JCS_RGB ? "colour" : "grey") << " into " << c.width << " x "
                                        << c.height);
        const std::vector<uint8_t> jpeg = MakeJpeg(pictureWidth, pictureHeight, c.space, busy);
        int32_t decodedWidth = 0, components = 0;
        const std::vector<uint8_t> decoded = DecodeInMemory(jpeg, decodedWidth, components);
        ASSERT_EQ(decodedWidth, pictureWidth);
        const std::string path = folder.Write(c.space == JCS_RGB ? "colour.jpg" : "grey.jpg", jpeg);
        OpenReader open;
        ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
        Bitmap bitmap(c.width, c.height);
        ASSERT_TRUE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader));
        std::vector<uint8_t> expected(bitmap.bytes.size() - sizeof(BITMAPINFOHEADER), 0);
        for (int32_t y = 0; y < std::min(c.height, pictureHeight); ++y)
            for (int32_t x = 0; x < std::min(c.width, pictureWidth); ++x) {
                const uint8_t* from = &decoded[(size_t(y) * pictureWidth + x) * components];
                uint8_t* to = &expected[size_t(c.height - 1 - y) * bitmap.rowBytes + size_t(x) * 3];
                to[0] = from[components - 1];
                to[1] = from[components / 2];
                to[2] = from[0];
            }
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), bitmap.bytes.begin() + sizeof(BITMAPINFOHEADER)));
    }
}

TEST(DecodeJpegToBitmap, LeavesFourComponentPicturesBlack) {
    ScratchFolder folder;
    const std::string path = folder.Write(
        "cmyk.jpg", MakeJpeg(9, 5, JCS_CMYK, [](int32_t x, int32_t y, int32_t c) { return uint8_t(40 * c + x + y); }));
    OpenReader open;
    ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    EXPECT_EQ(open.info.Width, 9);
    EXPECT_EQ(open.info.Height, 5);
    Bitmap bitmap(9, 5);
    ASSERT_TRUE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader));
    for (size_t i = 40; i < bitmap.bytes.size(); ++i) ASSERT_EQ(bitmap.bytes[i], 0) << i;
}

TEST(DecodeJpegToBitmap, EndsATruncatedFileWhereItsDataEnds) {
    ScratchFolder folder;
    // Busy enough that the scan data outweighs the tables; cut it halfway.
    const std::vector<uint8_t> whole = MakeJpeg(64, 64, JCS_RGB, [](int32_t x, int32_t y, int32_t c) {
        return uint8_t(y < 8 ? 255 : (x * 37 + y * 91 + c * 53) % 256);
    });
    std::vector<uint8_t> jpeg(whole.begin(), whole.begin() + whole.size() * 3 / 4);
    const std::string path = folder.Write("truncated.jpg", jpeg);
    OpenReader open;
    ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    Bitmap bitmap(64, 64);
    EXPECT_TRUE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader));
    EXPECT_NEAR(bitmap.At(5, 0)[0], 255, 3);  // the part that is there decodes
    EXPECT_TRUE(Deletable(path));
}

TEST(DecodeJpegToBitmap, DeclaredSizeBeyondTheDataDecodesWithoutReadingPastIt) {
    ScratchFolder folder;
    const std::vector<uint8_t> small = TwoBandJpeg(16, 16, 8, Rgb{255, 0, 0}, Rgb{0, 255, 0});
    const std::string path = folder.Write("claims.jpg", glimmet_test::WithDeclaredSize(small, 2000, 1500));
    OpenReader open;
    ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    EXPECT_EQ(open.info.Width, 2000);
    EXPECT_EQ(open.info.Height, 1500);
    Bitmap bitmap(2000, 1500);
    EXPECT_TRUE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader));
}

TEST(DecodeJpegToBitmap, FailsCleanlyWhenTheLibraryGivesUpAfterTheHeader) {
    ScratchFolder folder;
    const std::string path = folder.Write(
        "noquant.jpg", glimmet_test::WithoutQuantisationTables(TwoBandJpeg(16, 16, 8, Rgb{1, 2, 3}, Rgb{4, 5, 6})));
    OpenReader open;
    ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    Bitmap bitmap(16, 16);
    EXPECT_FALSE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader));
    EXPECT_FALSE(open.reader.created);
    EXPECT_TRUE(Deletable(path));
    // The reader is spent; a second decode only reports the failure.
    EXPECT_FALSE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader));
}

// A progressive file pays a pass over the picture for each scan: past the
// limit it is refused as a corrupt file is, long before its last scan.
TEST(DecodeJpegToBitmap, RefusesFilesWithMoreScansThanTheLimit) {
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
        ScratchFolder folder;
        const std::vector<uint8_t> jpeg = glimmet_test::ProgressiveJpeg(16, 16, c.scans);
        if (c.scans) { ASSERT_EQ(glimmet_test::ScanCount(jpeg), c.scans); }
        const std::string path = folder.Write("scans.jpg", jpeg);
        OpenReader open;
        ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
        Bitmap bitmap(16, 16);
        EXPECT_EQ(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader), c.decoded);
        EXPECT_FALSE(open.reader.created);
        EXPECT_TRUE(Deletable(path));
    }
}

TEST(DecodeJpegToBitmap, RefusesABitmapTooSmallForItsHeader) {
    ScratchFolder folder;
    const std::string path = folder.Write("colour.jpg", TwoBandJpeg(16, 16, 8, Rgb{1, 2, 3}, Rgb{4, 5, 6}));
    OpenReader open;
    ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    Bitmap bitmap(16, 16);
    EXPECT_FALSE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size() - 1, &open.reader));
    EXPECT_FALSE(open.reader.created);
    EXPECT_TRUE(Deletable(path));
}

struct RejectedFile {
    const char* name;
    std::vector<uint8_t> bytes;
};

class ProbeRejects : public ::testing::TestWithParam<RejectedFile> {};

TEST_P(ProbeRejects, FilesThatAreNoUsableJpeg) {
    ScratchFolder folder;
    const std::string path = folder.Write(GetParam().name, GetParam().bytes);
    OpenReader open;
    EXPECT_FALSE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    EXPECT_FALSE(open.reader.created);
    EXPECT_TRUE(Deletable(path));
}

std::vector<uint8_t> HeadOf(std::vector<uint8_t> bytes, size_t count) {
    bytes.resize(count);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProbeRejects,
    ::testing::Values(
        RejectedFile{"empty.jpg", {}}, RejectedFile{"text.jpg", {'h', 'e', 'l', 'l', 'o', '\n'}},
        // A quantisation table right after the start of image: not a picture.
        RejectedFile{"dqt_first.jpg", {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00}},
        RejectedFile{"signature_only.jpg", {0xFF, 0xD8, 0xFF, 0xE0}},
        RejectedFile{"cut_in_header.jpg", HeadOf(TwoBandJpeg(8, 8, 4, Rgb{1, 2, 3}, Rgb{4, 5, 6}), 30)},
        // Sides that do not fit the host's 16-bit sizes, or more pixels than
        // the object loads.
        RejectedFile{"wide.jpg",
                     glimmet_test::WithDeclaredSize(TwoBandJpeg(8, 8, 4, Rgb{1, 2, 3}, Rgb{4, 5, 6}), 40000, 10)},
        RejectedFile{"huge.jpg",
                     glimmet_test::WithDeclaredSize(TwoBandJpeg(8, 8, 4, Rgb{1, 2, 3}, Rgb{4, 5, 6}), 30000, 30000)}),
    [](const ::testing::TestParamInfo<RejectedFile>& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

TEST(ProbeJpeg, MissingFileIsNoPicture) {
    ScratchFolder folder;
    OpenReader open;
    EXPECT_FALSE(ProbeJpeg(folder.Path("absent.jpg").c_str(), &open.info, &open.reader));
}

TEST(ProbeJpeg, ReadsAJpegWhateverItsExtension) {
    ScratchFolder folder;
    const std::string path = folder.Write("photo.bmp", TwoBandJpeg(12, 7, 3, Rgb{1, 2, 3}, Rgb{4, 5, 6}));
    OpenReader open;
    EXPECT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    EXPECT_EQ(open.info.Width, 12);
}

}  // namespace
