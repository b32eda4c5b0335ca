// The image bank of the applications being edited.
#include <string.h>

#include "test_support.h"

namespace {

// A packed 24-bit DIB of w x h.
std::vector<uint8_t> Dib(int32_t w, int32_t h) {
    std::vector<uint8_t> dib(static_cast<size_t>(Morvane::WriteDibHeader(0, 4, w, h, nullptr)));
    Morvane::WriteDibHeader(0, 4, w, h, dib.data());
    return dib;
}

TEST(ImageBank, NumbersImagesPerApplication) {
    const uint32_t application = 0x1000, other = 0x2000;
    std::vector<uint8_t> dib = Dib(32, 32);
    uint8_t info[24] = {};
    EXPECT_EQ(Morvane::RemapBitmapColours(dib.data(), application, 0), 0);
    EXPECT_EQ(Morvane::AddBankImage(application, info, dib.data()), 1);
    EXPECT_EQ(Morvane::AddBankImage(application, info, dib.data()), 2);
    EXPECT_EQ(Morvane::AddBankImage(other, info, dib.data()), 1);
    EXPECT_EQ(Morvane::StandinBankImageCount(application), 2);
    EXPECT_EQ(Morvane::StandinBankImageCount(other), 1);
    EXPECT_NE(Morvane::StandinBankHasImage(application, 2), 0);
    EXPECT_EQ(Morvane::StandinBankHasImage(application, 3), 0);
    EXPECT_NE(Morvane::DeleteBankImage(application, 1), 0);
    EXPECT_EQ(Morvane::DeleteBankImage(application, 1), 0);
    EXPECT_EQ(Morvane::StandinBankHasImage(application, 1), 0);
    EXPECT_EQ(Morvane::StandinBankImageCount(application), 1);
    EXPECT_EQ(Morvane::AddBankImage(application, nullptr, dib.data()), 1);  // the free number again
    EXPECT_EQ(Morvane::StandinBankImageCount(0x3000), 0);
    EXPECT_EQ(Morvane::DeleteBankImage(0x3000, 1), 0);
}

TEST(ImageBank, KeepsACopyAndRefusesWhatIsNoBitmap) {
    const uint32_t application = 0x4000;
    std::vector<uint8_t> dib = Dib(4, 4);
    EXPECT_EQ(Morvane::AddBankImage(application, nullptr, dib.data()), 1);
    std::fill(dib.begin(), dib.end(), 0);  // the caller's memory may go
    EXPECT_NE(Morvane::StandinBankHasImage(application, 1), 0);
    EXPECT_EQ(Morvane::AddBankImage(application, nullptr, nullptr), 0);
    EXPECT_EQ(Morvane::AddBankImage(application, nullptr, dib.data()), 0);  // header zeroed
    EXPECT_EQ(Morvane::StandinBankImageCount(application), 1);
}

// A header whose byte count goes past 2 GB is refused before a byte past it
// is read: in 32 bits its count wrapped to a few bytes (or to 4 GB short of
// the truth), so the bank copied a wrong amount.
TEST(ImageBank, RefusesBitmapsWhoseSizeNoThirtyTwoBitCountHolds) {
    const uint32_t application = 0x5000;
    const struct {
        int32_t width, height;
        uint16_t bits;
        uint32_t compression, colours, imageBytes;
    } cases[] = {
        {32767, 32767, 32, BI_RGB, 0, 0},           // 4 GB of pixels
        {4, 4, 24, BI_RGB, 0x40000000, 0},          // 4 GB of colour table
        {32767, 32767, 32, BI_RGB, 0x3FFFFFF6, 0},  // both: past 8 GB
        {4, 4, 8, BI_RLE8, 0, 0xFFFFFFFF},          // declared compressed bytes
    };
    for (const auto& c : cases) {
        BITMAPINFOHEADER header = {};
        header.biSize = sizeof header;
        header.biWidth = c.width;
        header.biHeight = c.height;
        header.biPlanes = 1;
        header.biBitCount = c.bits;
        header.biCompression = c.compression;
        header.biClrUsed = c.colours;
        header.biSizeImage = c.imageBytes;
        EXPECT_EQ(Morvane::AddBankImage(application, nullptr, &header), 0) << c.width << " x " << c.height;
    }
    EXPECT_EQ(Morvane::StandinBankImageCount(application), 0);
}

}  // namespace
