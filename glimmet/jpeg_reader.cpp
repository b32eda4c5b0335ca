#include "jpeg_reader.h"

#include <string.h>

#include <jerror.h>

// libjpeg reports a fatal error by calling error_exit, which must not return.
// Ours jumps back with __builtin_longjmp to the __builtin_setjmp of the small
// protected function that made the library call. Those functions hold no C++
// object with a destructor and keep all state in the JpegReader, so the jump
// skips nothing that needs cleaning up; the caller then releases the reader.
// (Throwing an exception instead would have to unwind through the library's
// C frames, which carry no unwind tables in the 32-bit build.)

namespace {

const uint8_t kJpegMarkerStart = 0xFF;
const uint8_t kJpegStartOfImage = 0xD8;
const uint8_t kJpegFirstApplicationMarker = 0xE0;

JpegFileSource* SourceOf(j_decompress_ptr decompressor) { return reinterpret_cast<JpegFileSource*>(decompressor->src); }

void ExitToLoader(j_common_ptr common) {
    (*common->err->output_message)(common);
    JpegErrorExit* errors = reinterpret_cast<JpegErrorExit*>(common->err);
    __builtin_longjmp(errors->jumpBuffer, 1);
}

// Called by the library as it reads the scans of a progressive file (before
// each row of blocks it takes in): a file past the scan limit ends the step
// as a library error would.
void LimitScans(j_common_ptr common) {
    const j_decompress_ptr decompressor = reinterpret_cast<j_decompress_ptr>(common);
    if (decompressor->input_scan_number <= kMaxJpegScans) return;
    JpegErrorExit* errors = reinterpret_cast<JpegErrorExit*>(common->err);
    __builtin_longjmp(errors->jumpBuffer, 1);
}

// --- the file source -------------------------------------------------------

void InitSource(j_decompress_ptr decompressor) { SourceOf(decompressor)->startOfFile = TRUE; }

boolean FillInputBuffer(j_decompress_ptr decompressor) {
    JpegFileSource* source = SourceOf(decompressor);
    DWORD read = 0;
    if (!ReadFile(source->file, source->buffer, kJpegInputBufferSize, &read, nullptr)) read = 0;
    if (read == 0) {
        if (source->startOfFile) ERREXIT(decompressor, JERR_INPUT_EMPTY);
        // The data ended early: end the image here, quietly.
        source->buffer[0] = kJpegMarkerStart;
        source->buffer[1] = JPEG_EOI;
        read = 2;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = read;
    source->startOfFile = FALSE;
    return TRUE;
}

void SkipInputData(j_decompress_ptr decompressor, long count) {
    if (count <= 0) return;
    JpegFileSource* source = SourceOf(decompressor);
    while (count > long(source->manager.bytes_in_buffer)) {
        count -= long(source->manager.bytes_in_buffer);
        FillInputBuffer(decompressor);
    }
    source->manager.next_input_byte += count;
    source->manager.bytes_in_buffer -= size_t(count);
}

void TermSource(j_decompress_ptr) {}

void AttachFileSource(j_decompress_ptr decompressor, JpegFileSource* source) {
    source->buffer = static_cast<JOCTET*>((*decompressor->mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(decompressor), JPOOL_PERMANENT, kJpegInputBufferSize));
    source->manager.init_source = InitSource;
    source->manager.fill_input_buffer = FillInputBuffer;
    source->manager.skip_input_data = SkipInputData;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = TermSource;
    source->manager.bytes_in_buffer = 0;
    source->manager.next_input_byte = nullptr;
    decompressor->src = &source->manager;
}

// --- protected steps ---------------------------------------------------------
// Each returns false when the library gave up inside it.

__attribute__((noinline)) bool ReadHeaderProtected(JpegReader* reader) {
    if (__builtin_setjmp(reader->errors.jumpBuffer)) return false;
    jpeg_create_decompress(&reader->decompressor);
    reader->progress.progress_monitor = LimitScans;
    reader->decompressor.progress = &reader->progress;
    AttachFileSource(&reader->decompressor, &reader->source);
    jpeg_read_header(&reader->decompressor, TRUE);
    return true;
}

// Colour and grey pictures are decoded by the library straight into the
// bitmap's blue, green, red order (grey as three equal bytes); any other
// layout (CMYK) is decoded too, so the file is checked to its end, but leaves
// the rows black.
bool DecodesToBitmapOrder(j_decompress_ptr decompressor) {
    return decompressor->out_color_space == JCS_RGB || decompressor->out_color_space == JCS_GRAYSCALE;
}

__attribute__((noinline)) bool DecodeProtected(JpegReader* reader, uint8_t* pixels, int32_t width, int32_t height,
                                               int64_t rowBytes) {
    if (__builtin_setjmp(reader->errors.jumpBuffer)) return false;
    j_decompress_ptr decompressor = &reader->decompressor;
    const bool toBitmap = DecodesToBitmapOrder(decompressor);
    if (toBitmap) decompressor->out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(decompressor);
    // Scan lines that have no whole row of their own in the bitmap (wider
    // than it, or below its last row) go through one line of scratch.
    JSAMPARRAY scratch =
        (*decompressor->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(decompressor), JPOOL_IMAGE,
                                           decompressor->output_width * decompressor->output_components, 1);
    const bool rowsFit = int64_t(decompressor->output_width) <= width;
    const size_t converted = size_t(int32_t(decompressor->output_width) < width ? decompressor->output_width : width);
    while (decompressor->output_scanline < decompressor->output_height) {
        const JDIMENSION y = decompressor->output_scanline;
        // The first scan line is the last row in memory.
        uint8_t* row = int64_t(y) < height ? pixels + (height - 1 - int64_t(y)) * rowBytes : nullptr;
        JSAMPROW line = toBitmap && row && rowsFit ? row : scratch[0];
        if (jpeg_read_scanlines(decompressor, &line, 1) != 1) return false;
        if (toBitmap && row && line != row) memcpy(row, line, converted * 3);
    }
    jpeg_finish_decompress(decompressor);
    return true;
}

}  // namespace

void ReleaseJpeg(JpegReader* reader) {
    if (reader->created) {
        jpeg_destroy_decompress(&reader->decompressor);
        reader->created = false;
    }
    if (reader->source.file) {
        CloseHandle(reader->source.file);
        reader->source.file = nullptr;
    }
}

bool ProbeJpeg(const char* fileName, PictureInfo* info, JpegReader* reader) {
    HANDLE file =
        CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    uint8_t signature[4] = {0, 0, 0, 0};
    DWORD read = 0;
    const bool looksLikeJpeg = ReadFile(file, signature, sizeof signature, &read, nullptr) &&
                               read == sizeof signature && signature[0] == kJpegMarkerStart &&
                               signature[1] == kJpegStartOfImage && signature[2] == kJpegMarkerStart &&
                               signature[3] >= kJpegFirstApplicationMarker;
    if (!looksLikeJpeg || SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
        CloseHandle(file);
        return false;
    }

    reader->source.file = file;
    reader->decompressor.err = jpeg_std_error(&reader->errors.manager);
    reader->errors.manager.error_exit = ExitToLoader;
    reader->created = true;  // destroying a decompressor that never came to be is harmless
    if (!ReadHeaderProtected(reader)) {
        ReleaseJpeg(reader);
        return false;
    }
    const JDIMENSION width = reader->decompressor.image_width, height = reader->decompressor.image_height;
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
    if (!reader->created || !reader->source.file) {
        ReleaseJpeg(reader);
        return false;
    }
    bool decoded = false;
    if (bitmap && bitmapSize >= sizeof(BITMAPINFOHEADER)) {
        const BITMAPINFOHEADER* header = static_cast<const BITMAPINFOHEADER*>(bitmap);
        const int32_t width = header->biWidth, height = header->biHeight;
        const int64_t rowBytes = BitmapRowBytes(width);
        const bool fits = width > 0 && height > 0 &&
                          uint64_t(sizeof(BITMAPINFOHEADER)) + uint64_t(rowBytes) * uint64_t(height) <= bitmapSize;
        if (fits)
            decoded = DecodeProtected(reader, static_cast<uint8_t*>(bitmap) + sizeof(BITMAPINFOHEADER), width, height,
                                      rowBytes);
    }
    ReleaseJpeg(reader);
    return decoded;
}
