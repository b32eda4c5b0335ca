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

}  // namespace
