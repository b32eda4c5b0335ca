// Picture files: BMP, PNG and GIF, never JPEG.
//
// The probe reads the file through a read-only mapping and checks its
// structure before anything trusts it: a BMP's pixels must lie inside the
// file; a PNG's chunks must follow one another up to IEND, with an IDAT; a
// GIF's blocks must hold at least one complete image. Anything else, a
// missing or empty file, or a picture with a side above 32767 pixels (the
// PictureInfo's 16-bit signed fields) is refused with -1.
//
// Format codes: 1 BMP, 2 PNG, 3 GIF. PictureInfo written (36 bytes): +0 code,
// +2 width, +4 height, +6 planes 1, +8 bits per pixel, +10 0, +12 and +16 the
// bytes of one DWORD-aligned row at that depth, +20 to +35 0. The palette
// buffer is not written.
//
// LoadFromFile probes first (so a JPEG, even named .bmp, is refused), then
// decodes frame 0 through the Windows Imaging Component into 32 bits and
// places it (picture.h). Transparency is ignored: a pixel keeps its colour.
#include "picture.h"

#include <string.h>
#include <wincodec.h>

#include <algorithm>
#include <vector>

using namespace MorvaneImpl;

namespace {

const int32_t kFormatBmp = 1, kFormatPng = 2, kFormatGif = 3;
const int32_t kMaxSide = 32767;
const char kPatterns[] = "*.bmp;*.png;*.gif";

// A whole file mapped for reading.
class FileView {
public:
    explicit FileView(const char* name) {
        if (!name) return;
        file_ =
            CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file_ == INVALID_HANDLE_VALUE) return;
        LARGE_INTEGER size;
        if (!GetFileSizeEx(file_, &size) || size.QuadPart <= 0) return;
        mapping_ = CreateFileMappingA(file_, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (!mapping_) return;
        data_ = static_cast<const uint8_t*>(MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, 0));
        if (data_) size_ = static_cast<uint64_t>(size.QuadPart);
    }
    ~FileView() {
        if (data_) UnmapViewOfFile(data_);
        if (mapping_) CloseHandle(mapping_);
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    }
    const uint8_t* Data() const { return data_; }
    uint64_t Size() const { return size_; }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
    HANDLE mapping_ = nullptr;
    const uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
};

uint32_t Le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint32_t Be32(const uint8_t* p) { return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

bool ProbeBmp(const uint8_t* d, uint64_t size, PictureHeader& out) {
    if (size < 26 || d[0] != 'B' || d[1] != 'M') return false;
    const uint64_t offBits = Le32(d + 10), dibSize = Le32(d + 14);
    int64_t width, height;
    uint32_t planes, bpp, compression = BI_RGB, sizeImage = 0;
    if (dibSize == 12) {
        width = Le16(d + 18);
        height = Le16(d + 20);
        planes = Le16(d + 22);
        bpp = Le16(d + 24);
    } else if (dibSize >= 40 && dibSize <= 1024 && size >= 14 + dibSize) {
        width = static_cast<int32_t>(Le32(d + 18));
        height = static_cast<int32_t>(Le32(d + 22));
        planes = Le16(d + 26);
        bpp = Le16(d + 28);
        compression = Le32(d + 30);
        sizeImage = Le32(d + 34);
    } else {
        return false;
    }
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || planes != 1) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    if (offBits < 14 + dibSize) return false;
    uint64_t pixelBytes;
    if (compression == BI_RGB || (compression == BI_BITFIELDS && (bpp == 16 || bpp == 32))) {
        pixelBytes = static_cast<uint64_t>((width * bpp + 31) / 32 * 4) * height;
    } else if ((compression == BI_RLE8 && bpp == 8) || (compression == BI_RLE4 && bpp == 4)) {
        if (sizeImage == 0) return false;
        pixelBytes = sizeImage;
    } else {
        return false;  // JPEG or PNG inside a BMP, or unknown
    }
    if (offBits + pixelBytes > size) return false;
    out.width = static_cast<int32_t>(width);
    out.height = static_cast<int32_t>(height);
    out.bitsPerPixel = static_cast<int32_t>(bpp);
    return true;
}

bool ProbePng(const uint8_t* d, uint64_t size, PictureHeader& out) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size < 8 + 25 || memcmp(d, signature, 8) != 0 || Be32(d + 8) != 13 || memcmp(d + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t width = Be32(d + 16), height = Be32(d + 20);
    const uint32_t depth = d[24], colourType = d[25];
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || d[26] != 0 || d[27] != 0 || d[28] > 1)
        return false;
    uint32_t channels;
    bool depthOk;
    switch (colourType) {
        case 0:
            channels = 1;
            depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
            break;
        case 2:
            channels = 3;
            depthOk = depth == 8 || depth == 16;
            break;
        case 3:
            channels = 1;
            depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8;
            break;
        case 4:
            channels = 2;
            depthOk = depth == 8 || depth == 16;
            break;
        case 6:
            channels = 4;
            depthOk = depth == 8 || depth == 16;
            break;
        default: return false;
    }
    if (!depthOk) return false;
    bool data = false;
    for (uint64_t pos = 8; pos + 12 <= size;) {
        const uint64_t length = Be32(d + pos);
        if (length > 0x7FFFFFFF || pos + 12 + length > size) return false;
        if (memcmp(d + pos + 4, "IDAT", 4) == 0) data = true;
        if (memcmp(d + pos + 4, "IEND", 4) == 0) {
            if (!data) return false;
            out.width = static_cast<int32_t>(width);
            out.height = static_cast<int32_t>(height);
            out.bitsPerPixel = static_cast<int32_t>(depth * channels);
            return true;
        }
        pos += 12 + length;
    }
    return false;
}

// Skips data sub-blocks from pos up to and past their zero terminator.
bool SkipSubBlocks(const uint8_t* d, uint64_t size, uint64_t& pos) {
    for (;;) {
        if (pos >= size) return false;
        const uint64_t length = d[pos];
        pos += 1 + length;
        if (length == 0) return true;
    }
}

bool ProbeGif(const uint8_t* d, uint64_t size, PictureHeader& out) {
    if (size < 13 || (memcmp(d, "GIF87a", 6) != 0 && memcmp(d, "GIF89a", 6) != 0)) return false;
    const uint32_t width = Le16(d + 6), height = Le16(d + 8), packed = d[10];
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return false;
    uint64_t pos = 13;
    if (packed & 0x80) pos += 3u << ((packed & 7) + 1);
    for (;;) {
        if (pos >= size) return false;
        const uint8_t block = d[pos];
        if (block == 0x21) {  // extension: label, then sub-blocks
            pos += 2;
            if (!SkipSubBlocks(d, size, pos)) return false;
        } else if (block == 0x2C) {  // image descriptor, local table, code size, data
            if (pos + 10 > size) return false;
            const uint8_t local = d[pos + 9];
            pos += 10;
            if (local & 0x80) pos += 3u << ((local & 7) + 1);
            pos += 1;  // LZW minimum code size
            if (!SkipSubBlocks(d, size, pos) || pos > size) return false;
            out.width = static_cast<int32_t>(width);
            out.height = static_cast<int32_t>(height);
            out.bitsPerPixel = (packed & 0x80) ? static_cast<int32_t>((packed & 7) + 1) : 8;
            return true;
        } else {
            return false;  // the trailer before any image, or garbage
        }
    }
}

// Decodes frame 0 of a file into a 32-bit Surface through WIC.
bool DecodeWithWic(const char* fileName, Surface* picture) {
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, fileName, -1, nullptr, 0);
    if (wideLength <= 0) return false;
    std::vector<wchar_t> wide(static_cast<size_t>(wideLength));
    MultiByteToWideChar(CP_ACP, 0, fileName, -1, wide.data(), wideLength);

    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool ok = false;
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    UINT width = 0, height = 0;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateDecoderFromFilename(wide.data(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                     &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&width, &height)) && width > 0 && height > 0 &&
        Allocate(picture, static_cast<int32_t>(width), static_cast<int32_t>(height), 32, nullptr)) {
        const Storage* p = StorageOf(picture);
        ok = SUCCEEDED(
            converter->CopyPixels(nullptr, static_cast<UINT>(p->pitch), static_cast<UINT>(p->pitch) * height, p->bits));
    }
    if (converter) converter->Release();
    if (frame) frame->Release();
    if (decoder) decoder->Release();
    if (factory) factory->Release();
    if (SUCCEEDED(init)) CoUninitialize();
    return ok;
}

}  // namespace

namespace MorvaneImpl {

int32_t ProbePictureFile(const char* fileName, PictureHeader& header) {
    const FileView view(fileName);
    if (!view.Data()) return -1;
    if (ProbeBmp(view.Data(), view.Size(), header)) return kFormatBmp;
    if (ProbePng(view.Data(), view.Size(), header)) return kFormatPng;
    if (ProbeGif(view.Data(), view.Size(), header)) return kFormatGif;
    return -1;
}

}  // namespace MorvaneImpl

namespace Morvane {

int32_t __stdcall ReadPictureFileInfo(int32_t a, const char* fileName, int32_t b, void* info, void* palette) {
    PictureHeader header;
    const int32_t format = ProbePictureFile(fileName, header);
    if (format < 0) return -1;
    if (info) {
        uint8_t record[36] = {};
        const uint32_t row =
            static_cast<uint32_t>((static_cast<int64_t>(header.width) * header.bitsPerPixel + 31) / 32 * 4);
        const uint16_t fields[5] = {static_cast<uint16_t>(format), static_cast<uint16_t>(header.width),
                                    static_cast<uint16_t>(header.height), 1,
                                    static_cast<uint16_t>(header.bitsPerPixel)};
        memcpy(record, fields, sizeof fields);
        memcpy(record + 12, &row, 4);
        memcpy(record + 16, &row, 4);
        memcpy(info, record, sizeof record);
    }
    return format;
}

// The patterns, cut to size - 1 characters and always terminated. Returns
// the characters written (0 when there is no room).
int32_t __stdcall GetPictureFilePatterns(char* buffer, int32_t size, int32_t a) {
    if (!buffer || size <= 0) return 0;
    const int32_t length = std::min<int32_t>(static_cast<int32_t>(sizeof kPatterns) - 1, size - 1);
    memcpy(buffer, kPatterns, static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

int32_t SURFACE_METHOD LoadFromFile(Surface* self, const char* fileName, int32_t resize) {
    PictureHeader header;
    if (!self || ProbePictureFile(fileName, header) < 0) return 0;
    Surface picture;
    ConstructSurface(&picture);
    const int32_t result = DecodeWithWic(fileName, &picture) ? PlacePicture(self, &picture, resize) : 0;
    DestructSurface(&picture);
    return result;
}

}  // namespace Morvane
