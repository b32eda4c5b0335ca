/*
 * Recognises a JPEG file, describes it as a 24-bit picture and decodes it into a bitmap the caller
 * provides. ProbeJpeg opens the file and reads the header; with keepOpen set it leaves the reader
 * open, which DecodeJpegToBitmap needs. Decoding closes the reader whether it succeeds or not, so
 * each decode needs a new probe.
 */
#include "jpeg_file.h"

namespace {

// The reader's context is the file's handle.
size_t ReadFromFile(void* file, uint8_t* buffer, size_t size) {
    DWORD read = 0;
    // A failed read looks like the end of the file: 0 bytes.
    if (!ReadFile(static_cast<HANDLE>(file), buffer, DWORD(size), &read, nullptr)) return 0;
    return read;
}

}  // namespace

// Clearing the context lets a second call skip the closed handle.
void ReleaseJpeg(JpegReader* reader) {
    DestroyJpegDecompressor(reader);
    if (reader->source.context) {
        CloseHandle(static_cast<HANDLE>(reader->source.context));
        reader->source.context = nullptr;
    }
}

bool ProbeJpeg(const char* fileName, PictureInfo* info, JpegReader* reader) {
    HANDLE file =
        CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    uint8_t signature[kJpegSignatureBytes] = {};
    DWORD read = 0;
    const bool looksLikeJpeg =
        ReadFile(file, signature, sizeof signature, &read, nullptr) && HasJpegSignature(signature, read);
    // The signature check moved the file position, and the header must be read from the first
    // byte.
    if (!looksLikeJpeg || SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
        CloseHandle(file);
        return false;
    }

    if (!ReadJpegHeader(reader, ReadFromFile, file)) {
        ReleaseJpeg(reader);
        return false;
    }
    const JDIMENSION width = reader->decompressor.image_width, height = reader->decompressor.image_height;
    // The size is checked before it is narrowed to 16 bits below.
    if (!IsUsablePictureSize(width, height)) {
        ReleaseJpeg(reader);
        return false;
    }

    info->Format = kJpegFormatCode;
    info->Width = int16_t(width);
    info->Height = int16_t(height);
    info->Planes = 1;
    info->BitsPerPixel = 24;
    info->HostField10 = 0;
    info->BytesPerRow = width * 3;
    info->BytesPerRowCopy = width * 3;
    info->HostField20 = 0;
    info->HostField28 = 0;
    info->HostField32 = 0;
    if (!reader->keepOpen) ReleaseJpeg(reader);
    return true;
}

bool DecodeJpegToBitmap(void* bitmap, size_t bitmapSize, JpegReader* reader) {
    if (!reader->created || !reader->source.context) {
        ReleaseJpeg(reader);
        return false;
    }
    bool decoded = false;
    if (bitmap && bitmapSize >= sizeof(BITMAPINFOHEADER)) {
        const BITMAPINFOHEADER* header = static_cast<const BITMAPINFOHEADER*>(bitmap);
        const int32_t width = header->biWidth, height = header->biHeight;
        const int64_t rowBytes = BitmapRowBytes(width);
        // The signs are tested first, since a negative height would turn into a huge unsigned
        // number.
        const bool fits = width > 0 && height > 0 &&
                          uint64_t(sizeof(BITMAPINFOHEADER)) + uint64_t(rowBytes) * uint64_t(height) <= bitmapSize;
        if (fits)
            decoded = DecodeJpegRows(reader, static_cast<uint8_t*>(bitmap) + sizeof(BITMAPINFOHEADER), width, height,
                                     rowBytes);
    }
    ReleaseJpeg(reader);
    return decoded;
}
