// JPEG files: what the probe accepts and reports, the bitmap the decode
// fills from a file, the file closed on every path, and the files that are
// no usable JPEG.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>

#include "bitmap_24.h"
#include "jpeg_file.h"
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

// The rows go after the bitmap's header, the first scan line last; how the
// rows are filled is the reader's (jpeg_reader_test.cpp).
TEST(DecodeJpegToBitmap, FillsTheRowsAfterTheHeaderAndClosesTheFile) {
    ScratchFolder folder;
    const std::string path = folder.Write("colour.jpg", TwoBandJpeg(16, 16, 8, Rgb{250, 20, 10}, Rgb{10, 30, 240}));
    OpenReader open;
    ASSERT_TRUE(ProbeJpeg(path.c_str(), &open.info, &open.reader));
    Bitmap bitmap(16, 16);
    ASSERT_TRUE(DecodeJpegToBitmap(bitmap.bytes.data(), bitmap.bytes.size(), &open.reader));
    EXPECT_EQ(bitmap.At(0, 0), &bitmap.bytes[40 + 15 * bitmap.rowBytes]);
    EXPECT_NEAR(bitmap.At(3, 2)[2], 250, 3);
    EXPECT_NEAR(bitmap.At(12, 13)[0], 240, 3);
    EXPECT_FALSE(open.reader.created);
    EXPECT_TRUE(Deletable(path));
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
