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

JpegSource* SourceOf(j_decompress_ptr decompressor) { return reinterpret_cast<JpegSource*>(decompressor->src); }

void ExitToLoader(j_common_ptr common) {
    (*common->err->output_message)(common);
    JpegErrorExit* errors = reinterpret_cast<JpegErrorExit*>(common->err);
    __builtin_longjmp(errors->jumpBuffer, 1);
}

// Called by the library as it reads the scans of a progressive file (before
// each row of blocks it takes in): data past the scan limit ends the step
// as a library error would.
void LimitScans(j_common_ptr common) {
    const j_decompress_ptr decompressor = reinterpret_cast<j_decompress_ptr>(common);
    if (decompressor->input_scan_number <= kMaxJpegScans) return;
    JpegErrorExit* errors = reinterpret_cast<JpegErrorExit*>(common->err);
    __builtin_longjmp(errors->jumpBuffer, 1);
}

// --- the source ------------------------------------------------------------

void InitSource(j_decompress_ptr decompressor) { SourceOf(decompressor)->startOfFile = TRUE; }

boolean FillInputBuffer(j_decompress_ptr decompressor) {
    JpegSource* source = SourceOf(decompressor);
    size_t read = source->read(source->context, source->buffer, kJpegInputBufferSize);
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
    JpegSource* source = SourceOf(decompressor);
    while (count > long(source->manager.bytes_in_buffer)) {
        count -= long(source->manager.bytes_in_buffer);
        FillInputBuffer(decompressor);
    }
    source->manager.next_input_byte += count;
    source->manager.bytes_in_buffer -= size_t(count);
}

void TermSource(j_decompress_ptr) {}

void AttachSource(j_decompress_ptr decompressor, JpegSource* source) {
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
    AttachSource(&reader->decompressor, &reader->source);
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

bool HasJpegSignature(const uint8_t* bytes, size_t count) {
    return count >= kJpegSignatureBytes && bytes[0] == kJpegMarkerStart && bytes[1] == kJpegStartOfImage &&
           bytes[2] == kJpegMarkerStart && bytes[3] >= kJpegFirstApplicationMarker;
}

void DestroyJpegDecompressor(JpegReader* reader) {
    if (reader->created) {
        jpeg_destroy_decompress(&reader->decompressor);
        reader->created = false;
    }
}

bool ReadJpegHeader(JpegReader* reader, JpegReadFunction read, void* context) {
    reader->source.read = read;
    reader->source.context = context;
    reader->decompressor.err = jpeg_std_error(&reader->errors.manager);
    reader->errors.manager.error_exit = ExitToLoader;
    reader->created = true;  // destroying a decompressor that never came to be is harmless
    if (ReadHeaderProtected(reader)) return true;
    DestroyJpegDecompressor(reader);
    return false;
}

bool DecodeJpegRows(JpegReader* reader, uint8_t* pixels, int32_t width, int32_t height, int64_t rowBytes) {
    const bool decoded = reader->created && DecodeProtected(reader, pixels, width, height, rowBytes);
    DestroyJpegDecompressor(reader);
    return decoded;
}
