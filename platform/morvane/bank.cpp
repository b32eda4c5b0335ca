// The image bank of each application being edited.
//
// AddBankImage keeps a copy of the packed DIB (header, colour table, pixels)
// under the lowest free number from 1, and returns it; 0 when the bitmap is
// missing or its header is not a BITMAPINFOHEADER of 1 to 32 bits. When
// given, the first 8 bytes of the information record get that number, the
// width, the height and the bit count (16 bits each); the rest is left.
// RemapBitmapColours does nothing and returns 0.
#include <string.h>

#include <map>
#include <vector>

#include "exclusive_lock.h"
#include "morvane.h"
#include "standin.h"

namespace {

SRWLOCK bankLock = SRWLOCK_INIT;
std::map<uint32_t, std::map<int32_t, std::vector<uint8_t>>> banks;

// The bytes of a packed DIB, or 0 when it is not one the bank takes. Counted
// in 64 bits: a 32767 x 32767 picture of 32 bits with a colour table, or
// any count of colours, goes past 4 GB, which a 32-bit count took for a few
// bytes. A bitmap of more than 2 GB is none a 32-bit process holds.
size_t PackedSize(const BITMAPINFOHEADER& h) {
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 1024 || h.biWidth <= 0 || h.biHeight == 0 ||
        h.biWidth > 32767 || h.biHeight > 32767 || h.biHeight < -32767)
        return 0;
    const uint32_t bits = h.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return 0;
    uint64_t colours = h.biClrUsed ? h.biClrUsed : (bits <= 8 ? uint64_t(1) << bits : 0);
    if (colours > 256 && bits <= 8) return 0;
    if (h.biCompression == BI_BITFIELDS && h.biSize == sizeof(BITMAPINFOHEADER)) colours += 3;
    const uint64_t height = static_cast<uint64_t>(h.biHeight < 0 ? -h.biHeight : h.biHeight);
    const uint64_t pixels = h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS
                                ? (static_cast<uint64_t>(h.biWidth) * bits + 31) / 32 * 4 * height
                                : h.biSizeImage;
    const uint64_t bytes = h.biSize + colours * sizeof(RGBQUAD) + pixels;
    return bytes <= uint64_t(INT32_MAX) ? static_cast<size_t>(bytes) : 0;
}

}  // namespace

namespace Morvane {

uint16_t __stdcall AddBankImage(uint32_t application, void* info, void* bitmap) {
    if (!bitmap) return 0;
    BITMAPINFOHEADER header;
    memcpy(&header, bitmap, sizeof header);
    const size_t size = PackedSize(header);
    if (!size) return 0;
    const ExclusiveLock guard(bankLock);
    auto& bank = banks[application];
    int32_t number = 1;
    while (number <= 0xFFFF && bank.count(number)) ++number;
    if (number > 0xFFFF) return 0;
    const uint8_t* bytes = static_cast<const uint8_t*>(bitmap);
    bank[number].assign(bytes, bytes + size);
    if (info) {
        const uint16_t fields[4] = {static_cast<uint16_t>(number), static_cast<uint16_t>(header.biWidth),
                                    static_cast<uint16_t>(header.biHeight < 0 ? -header.biHeight : header.biHeight),
                                    header.biBitCount};
        memcpy(info, fields, sizeof fields);
    }
    return static_cast<uint16_t>(number);
}

int32_t __stdcall RemapBitmapColours(void* bitmap, uint32_t application, int32_t a) { return 0; }

// Nonzero when the image existed.
int32_t __stdcall DeleteBankImage(uint32_t application, int32_t number) {
    const ExclusiveLock guard(bankLock);
    auto bank = banks.find(application);
    return bank != banks.end() && bank->second.erase(number) ? 1 : 0;
}

int32_t __stdcall StandinBankImageCount(uint32_t application) {
    const ExclusiveLock guard(bankLock);
    auto bank = banks.find(application);
    return bank == banks.end() ? 0 : static_cast<int32_t>(bank->second.size());
}

int32_t __stdcall StandinBankHasImage(uint32_t application, int32_t number) {
    const ExclusiveLock guard(bankLock);
    auto bank = banks.find(application);
    return bank != banks.end() && bank->second.count(number) ? 1 : 0;
}

}  // namespace Morvane
